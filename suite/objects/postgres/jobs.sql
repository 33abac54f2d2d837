-- The job queue (public.dba_jobs) and the procedures of the notification and
-- debt-accumulation packages that create and remove jobs by number, with the job
-- bodies of the notification and order packages. Nothing runs the jobs here: the
-- queue keeps what a scheduler would need. Only these procedures write the queue.

-- Records a run of a job routine (the log is not writable by the users themselves;
-- a session without the application role runs no routine).
CREATE FUNCTION korva.registra_execucao(p_rotina text, p_empresa numeric, p_registros bigint) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM korva.exige_papel();
    INSERT INTO korva.log_execucao_rotina (id_log_execucao_rotina, rotina, codigo_empresa, usuario, data_execucao, registros)
    VALUES (nextval('korva.sq_log_execucao_rotina'), p_rotina, p_empresa, upper(session_user), localtimestamp(0), p_registros);
END
$$;

-- Companies whose parameter row has the flag at 1: the session's company alone when
-- one is selected, otherwise every company.
CREATE FUNCTION korva.empresas_com_flag(p_flag text) RETURNS SETOF numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN QUERY EXECUTE format('SELECT p.codigo_empresa::numeric FROM korva_ven.parametros p WHERE p.%I = 1 '
                                'AND ($1 IS NULL OR p.codigo_empresa = $1) ORDER BY p.codigo_empresa', lower(p_flag))
        USING korva.empresa_sessao();
END
$$;

-- Runs a job routine for each company with the flag on (see korva.empresas_com_flag):
-- the per-company step answers the rows it handled, and each run is recorded with them;
-- when no company has the flag on, one run of the session's company is recorded.
-- Answers the rows of all runs.
CREATE FUNCTION korva.executa_por_empresa(p_rotina text, p_flag text, p_passo regproc) RETURNS bigint
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_empresa numeric;
    v_linhas  bigint;
    v_total   bigint := 0;
    v_algum   boolean := false;
BEGIN
    FOR v_empresa IN SELECT * FROM korva.empresas_com_flag(p_flag) LOOP
        v_algum := true;
        EXECUTE format('SELECT %s($1)', p_passo) INTO v_linhas USING v_empresa;
        PERFORM korva.registra_execucao(p_rotina, v_empresa, v_linhas);
        v_total := v_total + v_linhas;
    END LOOP;
    IF NOT v_algum THEN
        PERFORM korva.registra_execucao(p_rotina, korva.empresa_sessao(), 0);
    END IF;
    RETURN v_total;
END
$$;

CREATE FUNCTION korva.numero_job(p_job numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF p_job IS NULL OR round(p_job) <= 0 THEN
        RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value',
            MESSAGE = 'ORA-23420: o número do job deve ser informado e maior que zero.';
    END IF;
    RETURN round(p_job);
END
$$;

-- (job, next date, interval, job text)
CREATE FUNCTION korva.cria_job(p_job numeric, p_proxima timestamp, p_intervalo text, p_texto text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_job numeric;
BEGIN
    PERFORM korva.exige_papel();
    v_job := korva.numero_job(p_job);
    IF p_texto IS NULL OR btrim(p_texto) = '' THEN
        RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value', MESSAGE = format('ORA-23319: o texto do job %s não foi informado.', v_job);
    END IF;
    BEGIN
        INSERT INTO public.dba_jobs (job, log_user, priv_user, schema_user, next_date, interval, what, broken, failures, total_time)
        VALUES (v_job, upper(session_user), upper(session_user), upper(session_user), coalesce(p_proxima, localtimestamp(0)),
                nullif(btrim(p_intervalo), ''), p_texto, 'N', 0, 0);
    EXCEPTION WHEN unique_violation THEN
        RAISE EXCEPTION USING ERRCODE = 'unique_violation',
            MESSAGE = format('ORA-00001: já existe o job número %s na fila de jobs (restrição exclusiva violada).', v_job);
    END;
END
$$;

-- (job)
CREATE FUNCTION korva.remove_job(p_job numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_job numeric;
BEGIN
    PERFORM korva.exige_papel();
    v_job := korva.numero_job(p_job);
    DELETE FROM public.dba_jobs j WHERE j.job = v_job;
    IF NOT FOUND THEN
        RAISE EXCEPTION USING ERRCODE = 'no_data_found', MESSAGE = format('ORA-23421: o job número %s não existe na fila de jobs.', v_job);
    END IF;
END
$$;

CREATE FUNCTION korva.pkg_notificacao_criar_job_notificacao(job numeric, p_nextdate timestamp, p_interval text, p_what text)
RETURNS void LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.cria_job(job, p_nextdate, p_interval, p_what) $$;

CREATE FUNCTION korva.pkg_notificacao_drop_job_notificacao(numero_job numeric)
RETURNS void LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.remove_job(numero_job) $$;

CREATE FUNCTION korva_fin.pkg_cliente_acumulo_debito_criar_job_maior_exposicao(job numeric, p_nextdate timestamp, p_interval text,
                                                                               p_what text)
RETURNS void LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.cria_job(job, p_nextdate, p_interval, p_what) $$;

CREATE FUNCTION korva_fin.pkg_cliente_acumulo_debito_drop_job_maior_exposicao(numero_job numeric)
RETURNS void LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.remove_job(numero_job) $$;

-- Reminder of titles falling due today: counts, per company with the reminder on,
-- the open titles due today (the messages themselves go out through the mail service).
CREATE FUNCTION korva.pkg_notificacao_notifica_titulos_vencendo_dia_empresa(p_empresa numeric) RETURNS bigint
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_empresa numeric := p_empresa;
    v_linhas  bigint;
BEGIN
    SELECT count(*) INTO v_linhas FROM korva_fin.titulo_receber t
    WHERE t.codigo_empresa = v_empresa AND t.data_pagamento IS NULL AND t.data_vencimento::date = current_date;
    RETURN v_linhas;
END
$$;

CREATE FUNCTION korva.pkg_notificacao_notifica_titulos_vencendo_dia() RETURNS bigint
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.executa_por_empresa('KORVA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA', 'notificar_titulo_vencendo',
                                      'korva.pkg_notificacao_notifica_titulos_vencendo_dia_empresa') $$;

-- Automatic cancellation of pending orders: the stand-in has no order book, so the
-- run is only recorded, for each company that has the cancellation on.
CREATE FUNCTION korva_ven.pkg_pedido_cancelar_pedidos_pendentes_empresa(p_empresa numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT 0::bigint $$;

CREATE FUNCTION korva_ven.pkg_pedido_cancelar_pedidos_pendentes() RETURNS bigint
LANGUAGE sql
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.executa_por_empresa('KORVA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES', 'cancelar_aut_pedidos',
                                      'korva_ven.pkg_pedido_cancelar_pedidos_pendentes_empresa') $$;
