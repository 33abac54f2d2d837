-- Rights on the suite's objects. Everything belongs to the NOLOGIN role korva_dono;
-- the rights on the tables belong to the group role korva_user, which every login holds
-- without inheriting it: a session takes them only once korva.set_role accepted the
-- application role's password, and every table lets it see or write rows only after
-- that too (row-level security on the marker korva.set_role leaves). Functions that must
-- see everything run as the owner, which row security does not restrict.

-- ---- rights on the parameter rows -------------------------------------------------

-- Whether the session's login may insert ('I'), update ('U') or delete ('D') the
-- parameter row of a company: the company is one of its own (granted to it, or the
-- login works in every company, as KORVA.EMPRESAS_PERMITIDAS and KORVA.PERMISSAO_EMPRESA
-- answer) and the matching restriction (KORVA.PKG_KORVA.GET_NO_INSERT, ...) is not set.
CREATE FUNCTION korva.direito_parametros(p_empresa numeric, p_acao text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT EXISTS (
        SELECT 1 FROM korva.usuario_banco u
        WHERE u.usuario = upper(session_user)
          AND CASE p_acao WHEN 'I' THEN coalesce(u.no_insert, 0) <> 1
                          WHEN 'U' THEN coalesce(u.no_update, 0) <> 1
                          WHEN 'D' THEN coalesce(u.no_delete, 0) <> 1
                          ELSE false END
          AND (u.todas_empresas = 1
               OR EXISTS (SELECT 1 FROM korva.usuario_empresa e WHERE e.usuario = u.usuario AND e.codigo_empresa = p_empresa)))
$$;

-- Whether the session's login may update the parameter row of at least one company.
CREATE FUNCTION korva.altera_parametros() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT EXISTS (
        SELECT 1 FROM korva.usuario_banco u
        WHERE u.usuario = upper(session_user) AND coalesce(u.no_update, 0) <> 1
          AND (u.todas_empresas = 1 OR EXISTS (SELECT 1 FROM korva.usuario_empresa e WHERE e.usuario = u.usuario)))
$$;

-- A row of a company the login may not change (or without the right to) is refused with
-- a message, rather than passed over in silence as a row security filter would. One
-- change of such a row is legitimate: the save of a row of the login's own copies the
-- hour of a job the companies share (and its number) into every other company whose
-- routine is on; then nothing else of that row may change. Stored routines that write
-- other companies' rows run as the objects' owner and check the login's rights
-- themselves.
CREATE FUNCTION korva_ven.parametros_exige_direito() RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_copiaveis text[] := '{}';
BEGIN
    IF korva.sessao_sem_restricao()
       OR current_user = (SELECT pg_catalog.pg_get_userbyid(c.relowner) FROM pg_catalog.pg_class c WHERE c.oid = TG_RELID) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'INSERT' THEN
        IF NOT korva.direito_parametros(NEW.codigo_empresa, 'I') THEN
            RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege',
                MESSAGE = format('ORA-01031: privilégios insuficientes: o usuário %s não pode incluir os parâmetros de venda da empresa %s.',
                                 upper(session_user), NEW.codigo_empresa);
        END IF;
        RETURN NEW;
    END IF;
    IF TG_OP = 'DELETE' THEN
        IF NOT korva.direito_parametros(OLD.codigo_empresa, 'D') THEN
            RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege',
                MESSAGE = format('ORA-01031: privilégios insuficientes: o usuário %s não pode excluir os parâmetros de venda da empresa %s.',
                                 upper(session_user), OLD.codigo_empresa);
        END IF;
        RETURN OLD;
    END IF;
    IF korva.direito_parametros(OLD.codigo_empresa, 'U') AND korva.direito_parametros(NEW.codigo_empresa, 'U') THEN
        RETURN NEW;
    END IF;
    IF korva.altera_parametros() THEN
        IF OLD.notificar_titulo_vencendo = 1 THEN
            v_copiaveis := v_copiaveis || '{hora_notificacao_lembrete_tit}'::text[];
        END IF;
        IF OLD.cancelar_aut_pedidos = 1 THEN
            v_copiaveis := v_copiaveis || '{hr_execucao_job_cancel_pedido, numero_job_cancel_pedido}'::text[];
        END IF;
        IF OLD.ativa_politica_pontualidade = 1 THEN
            v_copiaveis := v_copiaveis || '{hr_execucao_job_pontualidade, numero_job_pontualidade}'::text[];
        END IF;
        IF OLD.processa_bloqueio_inatividade = 1 THEN
            v_copiaveis := v_copiaveis || '{hora_bloqueio_inatividade, numero_job_inatividade}'::text[];
        END IF;
        IF OLD.processa_bloqueio_automatico = 1 THEN
            v_copiaveis := v_copiaveis || '{hora_bloqueio_inadimplencia, numero_job_inadimplencia}'::text[];
        END IF;
        IF OLD.processa_maior_acumulo = 1 THEN
            v_copiaveis := v_copiaveis || '{hr_execucao_maior_acumulo, numero_job_maior_acumulo}'::text[];
        END IF;
        IF to_jsonb(NEW) - v_copiaveis = to_jsonb(OLD) - v_copiaveis THEN
            RETURN NEW;
        END IF;
    END IF;
    RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege',
        MESSAGE = format('ORA-01031: privilégios insuficientes: o usuário %s não pode alterar os parâmetros de venda da empresa %s.',
                         upper(session_user), OLD.codigo_empresa);
END
$$;

CREATE TRIGGER parametros_exige_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_ven.parametros
    FOR EACH ROW EXECUTE FUNCTION korva_ven.parametros_exige_direito();

-- ---- owner, rights and row security of every object ------------------------------

DO $$
DECLARE
    v_esquemas text[] := ARRAY['korva', 'korva_ven', 'korva_fin', 'korva_fis', 'korva_mat', 'korva_ger', 'korva_nfe',
                               'korva_fro', 'korva_pcp', 'korva_rh'];
    -- Written only by the stored code: the logins, the logs, and the job queue (jobs are
    -- created and removed only through the job procedures, which fill in who and when).
    -- Read-only for the users.
    v_somente_leitura text[] := ARRAY['korva.usuario_banco', 'korva.usuario_papel', 'korva.usuario_empresa',
                                      'korva.parametro_log', 'korva.log_execucao_rotina', 'public.dba_jobs'];
    -- Password keys: no rights at all.
    v_reservadas text[] := ARRAY['korva.papel_banco'];
    -- Functions only the creating admin connection runs.
    v_administrativas text[] := ARRAY['korva.cria_usuario', 'korva.grava_senha_papel'];
    -- The challenge and the answer: what a login runs before it has the role's rights.
    v_entrada text[] := ARRAY['korva.desafio_papel', 'korva.confere_papel'];
    -- The row security of every table: the body of korva.papel_habilitado() written into
    -- the policy itself. A function whose body holds a subquery is not inlined, so calling
    -- it would plan that body again for every table of every statement (most of a simple
    -- statement's time); written in, it is planned with the statement, once for a prepared
    -- one, and costs one catalogue look-up when it runs.
    v_habilitado text := (SELECT '(' || btrim(p.prosrc, E' \n') || ')' FROM pg_catalog.pg_proc p
                          WHERE p.oid = 'korva.papel_habilitado()'::pg_catalog.regprocedure);
    r record;
    v_nome text;
BEGIN
    -- The stored code keeps the session's state (the enabled role, the pending challenge)
    -- in temporary tables of the owner.
    EXECUTE format('GRANT TEMPORARY ON DATABASE %I TO korva_dono', current_database());
    FOREACH v_nome IN ARRAY v_esquemas LOOP
        EXECUTE format('ALTER SCHEMA %I OWNER TO korva_dono', v_nome);
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO korva_user', v_nome);
    END LOOP;

    FOR r IN
        SELECT n.nspname, c.relname, c.relkind FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
        WHERE c.relkind IN ('r', 'p', 'v', 'S')
          AND (n.nspname = ANY (v_esquemas) OR (n.nspname = 'public' AND c.relname IN ('dba_jobs', 'dual')))
    LOOP
        v_nome := r.nspname || '.' || r.relname;
        IF r.relkind = 'S' THEN
            -- nextval only: setval would move a sequence back onto numbers in use.
            EXECUTE format('ALTER SEQUENCE %I.%I OWNER TO korva_dono', r.nspname, r.relname);
            EXECUTE format('GRANT USAGE ON SEQUENCE %I.%I TO korva_user', r.nspname, r.relname);
        ELSIF r.relkind = 'v' THEN
            -- Views read their tables with the reader's rights, so row security applies
            -- to what they show (the owner's would show every row).
            EXECUTE format('ALTER VIEW %I.%I OWNER TO korva_dono', r.nspname, r.relname);
            EXECUTE format('ALTER VIEW %I.%I SET (security_invoker = true)', r.nspname, r.relname);
            EXECUTE format('GRANT SELECT ON %I.%I TO korva_user', r.nspname, r.relname);
        ELSE
            EXECUTE format('ALTER TABLE %I.%I OWNER TO korva_dono', r.nspname, r.relname);
            EXECUTE format('ALTER TABLE %I.%I ENABLE ROW LEVEL SECURITY', r.nspname, r.relname);
            EXECUTE format('CREATE POLICY papel_habilitado ON %I.%I USING (%s) WITH CHECK (%s)',
                           r.nspname, r.relname, v_habilitado, v_habilitado);
            IF v_nome = ANY (v_somente_leitura) THEN
                EXECUTE format('GRANT SELECT ON %I.%I TO korva_user', r.nspname, r.relname);
            ELSIF NOT v_nome = ANY (v_reservadas) THEN
                EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON %I.%I TO korva_user', r.nspname, r.relname);
            END IF;
        END IF;
    END LOOP;

    FOR r IN
        SELECT p.oid::pg_catalog.regprocedure AS assinatura, n.nspname || '.' || p.proname AS nome, p.prosecdef
        FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
        WHERE n.nspname = ANY (v_esquemas) OR (n.nspname = 'public' AND p.proname = 'nvl')
    LOOP
        EXECUTE format('ALTER FUNCTION %s OWNER TO korva_dono', r.assinatura);
        IF r.nome = ANY (v_administrativas) THEN
            EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', r.assinatura);
        ELSIF r.prosecdef AND NOT r.nome = ANY (v_entrada) THEN
            EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', r.assinatura);
            EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO korva_user', r.assinatura);
        END IF;
    END LOOP;
END
$$;

-- Backstops of the trigger above, should it ever be passed by: new rows only in the
-- login's companies and with the right to insert, changes only by a login that may
-- change some company. (Deletions stay with the trigger alone: a filter here would hide
-- the rows from it, and a refused deletion would silently delete nothing.)
CREATE POLICY direito_inclusao ON korva_ven.parametros AS RESTRICTIVE FOR INSERT
    WITH CHECK (korva.direito_parametros(codigo_empresa, 'I'));
CREATE POLICY direito_alteracao ON korva_ven.parametros AS RESTRICTIVE FOR UPDATE
    USING (true) WITH CHECK ((SELECT korva.altera_parametros()));
