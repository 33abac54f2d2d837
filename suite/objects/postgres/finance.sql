-- Credit and collection routines of the finance and sales packages: largest
-- accumulation and largest exposure of the customers' debt, automatic blocking of
-- defaulting and inactive customers, punctuality history, the copy of the credit
-- analysis rules to the company's group, and the chart-of-accounts question.
-- They run with the rights of the calling session.

-- A day argument that must be given.
CREATE FUNCTION korva.dia_obrigatorio(p_data timestamp, p_nome text) RETURNS date
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF p_data IS NULL THEN
        RAISE EXCEPTION USING ERRCODE = 'not_null_violation', MESSAGE = format('ORA-01400: %s deve ser informada.', p_nome);
    END IF;
    RETURN p_data::date;
END
$$;

-- The debt a customer accumulates at the end of a day is the sum of its titles issued
-- up to that day and not yet paid on it. One row per customer, company and day of the
-- period (type 'A'), replacing the rows of an earlier run; customer 0 means all.
CREATE FUNCTION korva_fin.pkg_cliente_acumulo_debito_calcula_acumulo_cliente(p_cliente numeric, p_inicio timestamp,
                                                                             p_fim timestamp) RETURNS bigint
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_cliente    numeric := coalesce(round(p_cliente), 0);
    v_inicio     date := korva.dia_obrigatorio(p_inicio, 'A data inicial');
    v_fim        date := korva.dia_obrigatorio(p_fim, 'A data final');
    v_processado timestamp := localtimestamp(0);
    v_dia        date;
    v_linhas     bigint;
    v_total      bigint := 0;
BEGIN
    IF v_fim < v_inicio THEN
        RAISE EXCEPTION 'A data final do período é anterior à data inicial.';
    END IF;
    IF v_fim - v_inicio > 3660 THEN
        RAISE EXCEPTION 'O período de reprocessamento não pode passar de dez anos.';
    END IF;
    v_dia := v_inicio;
    WHILE v_dia <= v_fim LOOP
        DELETE FROM korva_fin.cliente_acumulo_debito a
        WHERE a.tipo = 'A' AND a.data_base::date = v_dia AND (v_cliente = 0 OR a.codigo_cliente = v_cliente);
        INSERT INTO korva_fin.cliente_acumulo_debito (codigo_cliente, codigo_empresa, tipo, data_base, valor, data_processamento)
        SELECT t.codigo_cliente, t.codigo_empresa, 'A', v_dia, sum(t.valor_titulo), v_processado
        FROM korva_fin.titulo_receber t
        WHERE t.codigo_cliente IS NOT NULL AND (v_cliente = 0 OR t.codigo_cliente = v_cliente) AND t.data_emissao::date <= v_dia
          AND (t.data_pagamento IS NULL OR t.data_pagamento::date > v_dia)
        GROUP BY t.codigo_cliente, t.codigo_empresa
        HAVING sum(t.valor_titulo) > 0;
        GET DIAGNOSTICS v_linhas = ROW_COUNT;
        v_total := v_total + v_linhas;
        v_dia := v_dia + 1;
    END LOOP;
    RETURN v_total;
END
$$;

-- The largest exposure of a customer at a base date is the largest debt it had
-- accumulated on any day of the twelve months ending at that date. One row per
-- customer and company (type 'E'), replacing the rows of an earlier run.
CREATE FUNCTION korva_fin.pkg_cliente_acumulo_debito_calcula_maior_exposicao(p_cliente numeric, p_base timestamp) RETURNS bigint
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_cliente numeric := coalesce(round(p_cliente), 0);
    v_base    date := korva.dia_obrigatorio(p_base, 'A data base');
    v_inicio  date := (v_base - interval '1 year')::date + 1;
    v_linhas  bigint;
BEGIN
    DELETE FROM korva_fin.cliente_acumulo_debito a
    WHERE a.tipo = 'E' AND a.data_base::date = v_base AND (v_cliente = 0 OR a.codigo_cliente = v_cliente);
    -- The debt only grows on an issue day: the largest value is on the window's first
    -- day or on one of the issue days inside it.
    WITH titulo AS (
        SELECT t.codigo_cliente, t.codigo_empresa, t.data_emissao::date AS emissao, t.data_pagamento::date AS pagamento,
               coalesce(t.valor_titulo, 0) AS valor
        FROM korva_fin.titulo_receber t
        WHERE t.codigo_cliente IS NOT NULL AND (v_cliente = 0 OR t.codigo_cliente = v_cliente)
          AND t.data_emissao IS NOT NULL AND t.data_emissao::date <= v_base
          AND (t.data_pagamento IS NULL OR t.data_pagamento::date > v_inicio)),
    dia AS (
        SELECT DISTINCT codigo_cliente, codigo_empresa, v_inicio AS dia FROM titulo
        UNION
        SELECT codigo_cliente, codigo_empresa, emissao FROM titulo WHERE emissao > v_inicio),
    saldo AS (
        SELECT d.codigo_cliente, d.codigo_empresa,
               (SELECT coalesce(sum(t.valor), 0) FROM titulo t
                WHERE t.codigo_cliente = d.codigo_cliente AND t.codigo_empresa IS NOT DISTINCT FROM d.codigo_empresa
                  AND t.emissao <= d.dia AND (t.pagamento IS NULL OR t.pagamento > d.dia)) AS valor
        FROM dia d)
    INSERT INTO korva_fin.cliente_acumulo_debito (codigo_cliente, codigo_empresa, tipo, data_base, valor, data_processamento)
    SELECT s.codigo_cliente, s.codigo_empresa, 'E', v_base, max(s.valor), localtimestamp(0)
    FROM saldo s
    GROUP BY s.codigo_cliente, s.codigo_empresa
    HAVING max(s.valor) > 0;
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    RETURN v_linhas;
END
$$;

-- Blocks the customers with a title of the company open for more than the allowed
-- days late; with the chain option, the other stores of their chain too.
CREATE FUNCTION korva_fin.pkg_cliente_bloqueio_inadimplencia_empresa(p_empresa numeric) RETURNS bigint
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_empresa   numeric := p_empresa;
    v_limite    numeric;
    v_alterar   numeric;
    v_situacao  korva_fin.cliente.sequencial_situacao_cliente%TYPE;
    v_motivo    korva_fin.cliente.motivo_bloqueio%TYPE;
    v_uteis     numeric;
    v_rede      numeric;
    v_corte     date;
    v_linhas    bigint;
BEGIN
    SELECT coalesce(p.limite_atraso_bloqueio, 0), coalesce(p.alterar_situacao_bloqueio_aut, 0), p.situacao_cliente_auto_bloqueio,
           p.motivo_auto_bloqueio, coalesce(p.executa_bloqueio_dias_uteis, 0), coalesce(p.bloqueio_rede, 0)
    INTO v_limite, v_alterar, v_situacao, v_motivo, v_uteis, v_rede
    FROM korva_ven.parametros p WHERE p.codigo_empresa = v_empresa;
    v_linhas := 0;
    IF NOT (v_uteis = 1 AND extract(isodow FROM current_date) >= 6) THEN
        v_corte := current_date - v_limite::integer;
        WITH atrasado AS (
            SELECT t.codigo_cliente FROM korva_fin.titulo_receber t
            WHERE t.codigo_empresa = v_empresa AND t.data_pagamento IS NULL
              AND coalesce(t.valor_saldo, t.valor_titulo, 0) > 0 AND t.data_vencimento::date < v_corte)
        UPDATE korva_fin.cliente c
        SET bloqueado = 1, data_bloqueio = localtimestamp(0), motivo_bloqueio = v_motivo,
            sequencial_situacao_cliente = CASE WHEN v_alterar = 1 AND v_situacao IS NOT NULL THEN v_situacao
                                               ELSE c.sequencial_situacao_cliente END
        WHERE coalesce(c.bloqueado, 0) <> 1
          AND (c.codigo_cliente IN (SELECT a.codigo_cliente FROM atrasado a)
               OR (v_rede = 1 AND c.codigo_cliente_rede IN (
                       SELECT r.codigo_cliente_rede FROM korva_fin.cliente r
                       WHERE r.codigo_cliente_rede IS NOT NULL AND r.codigo_cliente IN (SELECT a.codigo_cliente FROM atrasado a))));
        GET DIAGNOSTICS v_linhas = ROW_COUNT;
    END IF;
    RETURN v_linhas;
END
$$;

CREATE FUNCTION korva_fin.pkg_cliente_bloqueio_inadimplencia() RETURNS bigint
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.executa_por_empresa('KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA', 'processa_bloqueio_automatico',
                                      'korva_fin.pkg_cliente_bloqueio_inadimplencia_empresa') $$;

-- Blocks the customers whose last purchase (or registration, before any purchase) is
-- older than the company's limit in months, unless they were unblocked recently.
CREATE FUNCTION korva_fin.pkg_cliente_bloqueio_inatividade_empresa(p_empresa numeric) RETURNS bigint
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_empresa   numeric := p_empresa;
    v_meses     numeric;
    v_dias      numeric;
    v_alterar   numeric;
    v_situacao  korva_fin.cliente.sequencial_situacao_cliente%TYPE;
    v_linhas    bigint;
BEGIN
    SELECT coalesce(p.ultima_compra_realizada, 0), coalesce(p.quantidade_dias_desbloqueado, 0),
           coalesce(p.alterar_situacao_bloqueio_ina, 0), p.situacao_cliente_inativo
    INTO v_meses, v_dias, v_alterar, v_situacao
    FROM korva_ven.parametros p WHERE p.codigo_empresa = v_empresa;
    v_linhas := 0;
    IF v_meses > 0 THEN
        UPDATE korva_fin.cliente c
        SET bloqueado = 1, data_bloqueio = localtimestamp(0),
            sequencial_situacao_cliente = CASE WHEN v_alterar = 1 AND v_situacao IS NOT NULL THEN v_situacao
                                               ELSE c.sequencial_situacao_cliente END
        WHERE coalesce(c.bloqueado, 0) <> 1 AND coalesce(c.data_ultima_compra, c.data_cadastro) IS NOT NULL
          AND coalesce(c.data_ultima_compra, c.data_cadastro)::date < (current_date - make_interval(months => v_meses::integer))::date
          AND (c.data_desbloqueio IS NULL OR c.data_desbloqueio::date < current_date - v_dias::integer);
        GET DIAGNOSTICS v_linhas = ROW_COUNT;
    END IF;
    RETURN v_linhas;
END
$$;

CREATE FUNCTION korva_fin.pkg_cliente_bloqueio_inatividade() RETURNS bigint
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.executa_por_empresa('KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INATIVIDADE', 'processa_bloqueio_inatividade',
                                      'korva_fin.pkg_cliente_bloqueio_inatividade_empresa') $$;

-- Punctuality of each customer of the company on the titles due up to today: how many,
-- how many late (paid after the due date, or still open past it), the mean delay of
-- the late ones and the share paid on time. One row per customer and day.
CREATE FUNCTION korva_fin.pkg_historico_pontual_cliente_gerar_pontualidade_cliente_empresa(p_empresa numeric) RETURNS bigint
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_empresa numeric := p_empresa;
    v_linhas  bigint;
BEGIN
    DELETE FROM korva_fin.historico_pontual_cliente h
    WHERE h.codigo_empresa = v_empresa AND h.data_referencia::date = current_date;
    INSERT INTO korva_fin.historico_pontual_cliente (codigo_cliente, codigo_empresa, data_referencia, quantidade_titulos,
                                                     quantidade_titulos_atraso, media_dias_atraso, percentual_pontualidade)
    SELECT x.codigo_cliente, v_empresa, current_date, count(*), sum(x.atraso),
           round(coalesce(avg(CASE WHEN x.atraso = 1 THEN x.dias END), 0), 2),
           round(100.0 * (count(*) - sum(x.atraso)) / count(*), 4)
    FROM (SELECT t.codigo_cliente,
                 CASE WHEN coalesce(t.data_pagamento::date, current_date) > t.data_vencimento::date THEN 1 ELSE 0 END AS atraso,
                 coalesce(t.data_pagamento::date, current_date) - t.data_vencimento::date AS dias
          FROM korva_fin.titulo_receber t
          WHERE t.codigo_empresa = v_empresa AND t.codigo_cliente IS NOT NULL AND t.data_vencimento IS NOT NULL
            AND t.data_vencimento::date <= current_date) x
    GROUP BY x.codigo_cliente;
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    RETURN v_linhas;
END
$$;

CREATE FUNCTION korva_fin.pkg_historico_pontual_cliente_gerar_pontualidade_cliente() RETURNS bigint
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.executa_por_empresa('KORVA_FIN.PKG_HISTORICO_PONTUAL_CLIENTE.GERAR_PONTUALIDADE_CLIENTE', 'ativa_politica_pontualidade',
                                      'korva_fin.pkg_historico_pontual_cliente_gerar_pontualidade_cliente_empresa') $$;

-- (company, approval levels in use, approval of inactive customers' unblocking,
-- approval of defaulters' unblocking): copies the company's credit-analysis settings
-- and its credit-limit users to the other companies of its head-and-branches group
-- that have sales parameters. Answers how many companies received the copy. The
-- group's companies need not be the login's own: the copy runs as the objects' owner,
-- for a login that may change the parameter row of the company it copies from.
CREATE FUNCTION korva_ven.pkg_alcada_limite_credito_copiar_regras_analise_credito(p_empresa numeric, p_alcada numeric,
                                                                                  p_inativos numeric, p_inadimplente numeric)
RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_empresa numeric := round(p_empresa);
    v_grupo   numeric;
    v_ativo   korva_ven.parametros.ativar_controle_anali_credito%TYPE;
    v_destino numeric;
    v_total   bigint := 0;
BEGIN
    PERFORM korva.exige_papel();
    IF v_empresa IS NULL THEN
        RAISE EXCEPTION USING ERRCODE = 'not_null_violation', MESSAGE = 'ORA-01400: a empresa deve ser informada.';
    END IF;
    IF NOT korva.sessao_sem_restricao() AND NOT korva.direito_parametros(v_empresa, 'U') THEN
        RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege',
            MESSAGE = format('ORA-01031: privilégios insuficientes: o usuário %s não pode alterar os parâmetros de venda da empresa %s.',
                             upper(session_user), v_empresa);
    END IF;
    SELECT f.codigo_empresa INTO v_grupo FROM korva_fis.filial f
    WHERE f.codigo_empresa_filial = v_empresa AND f.codigo_empresa <> v_empresa
    ORDER BY f.codigo_empresa LIMIT 1;
    v_grupo := coalesce(v_grupo, v_empresa);
    SELECT p.ativar_controle_anali_credito INTO v_ativo FROM korva_ven.parametros p WHERE p.codigo_empresa = v_empresa;
    FOR v_destino IN
        SELECT p.codigo_empresa FROM korva_ven.parametros p
        WHERE p.codigo_empresa <> v_empresa
          AND (p.codigo_empresa = v_grupo
               OR p.codigo_empresa IN (SELECT f.codigo_empresa_filial FROM korva_fis.filial f WHERE f.codigo_empresa = v_grupo))
        ORDER BY p.codigo_empresa
    LOOP
        UPDATE korva_ven.parametros p
        SET alcada_aprovar_avfinanceira = p_alcada, aprovar_desbloqueio_inativos = p_inativos,
            aprovar_desbloq_inadimplente = p_inadimplente, ativar_controle_anali_credito = v_ativo
        WHERE p.codigo_empresa = v_destino;
        DELETE FROM korva_ven.permissao_analise_credito c WHERE c.codigo_empresa = v_destino;
        INSERT INTO korva_ven.permissao_analise_credito (id_permissao_credito, codigo_empresa, usuario, solicitar_credito,
                                                         aprovar_credito)
        SELECT nextval('korva_ven.sq_permissao_analise_credito'), v_destino, c.usuario, c.solicitar_credito, c.aprovar_credito
        FROM (SELECT * FROM korva_ven.permissao_analise_credito o WHERE o.codigo_empresa = v_empresa
              ORDER BY o.id_permissao_credito) c;
        v_total := v_total + 1;
    END LOOP;
    RETURN v_total;
END
$$;

-- 1 when some ledger account names the account as its parent, else 0. Inlined into the
-- statement that asks (the posting-account look-up of every save), which a function
-- setting its own search_path is not: its names are qualified instead.
CREATE FUNCTION korva_fis.pkg_conta_contabil_possui_filhos(p_conta numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil c
                             WHERE c.conta_contabil_pai = pg_catalog.round(p_conta)
                                OR c.codigo_conta_contabil_pai = pg_catalog.round(p_conta))
                THEN 1 ELSE 0 END::pg_catalog.numeric
$$;
