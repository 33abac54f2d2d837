-- Rights on the suite's objects. Everything belongs to the NOLOGIN role korva_dono;
-- the logins reach the tables through the group role korva_user, and every table lets
-- a session see or write rows only after it enabled the application role with its
-- password (korva.set_role). Functions that must see everything run as the owner,
-- which row security does not restrict.

DO $$
DECLARE
    v_esquemas text[] := ARRAY['korva', 'korva_ven', 'korva_fin', 'korva_fis', 'korva_mat', 'korva_ger', 'korva_nfe',
                               'korva_fro', 'korva_pcp', 'korva_rh'];
    -- Written only by the stored code (logins, the logs): read-only for the users.
    v_somente_leitura text[] := ARRAY['korva.usuario_banco', 'korva.usuario_papel', 'korva.usuario_empresa',
                                      'korva.parametro_log', 'korva.log_execucao_rotina'];
    -- Jobs are created only through the job procedures (which fill in who and when);
    -- the suite's other programs may remove them.
    v_fila_jobs text := 'public.dba_jobs';
    -- Password hashes: no rights at all.
    v_reservadas text[] := ARRAY['korva.papel_banco'];
    -- Functions only the creating admin connection runs.
    v_administrativas text[] := ARRAY['korva.cria_usuario', 'korva.grava_senha_papel'];
    r record;
    v_nome text;
BEGIN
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
            EXECUTE format('ALTER SEQUENCE %I.%I OWNER TO korva_dono', r.nspname, r.relname);
            EXECUTE format('GRANT USAGE, SELECT, UPDATE ON SEQUENCE %I.%I TO korva_user', r.nspname, r.relname);
        ELSIF r.relkind = 'v' THEN
            EXECUTE format('ALTER VIEW %I.%I OWNER TO korva_dono', r.nspname, r.relname);
            EXECUTE format('GRANT SELECT ON %I.%I TO korva_user', r.nspname, r.relname);
        ELSE
            EXECUTE format('ALTER TABLE %I.%I OWNER TO korva_dono', r.nspname, r.relname);
            EXECUTE format('ALTER TABLE %I.%I ENABLE ROW LEVEL SECURITY', r.nspname, r.relname);
            EXECUTE format('CREATE POLICY papel_habilitado ON %I.%I USING ((SELECT korva.papel_habilitado())) '
                           'WITH CHECK ((SELECT korva.papel_habilitado()))', r.nspname, r.relname);
            IF v_nome = v_fila_jobs THEN
                EXECUTE format('GRANT SELECT, DELETE ON %I.%I TO korva_user', r.nspname, r.relname);
            ELSIF v_nome = ANY (v_somente_leitura) THEN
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
        IF r.nome <> 'korva.set_role' THEN
            EXECUTE format('ALTER FUNCTION %s OWNER TO korva_dono', r.assinatura);
        END IF;
        IF r.nome = ANY (v_administrativas) THEN
            EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', r.assinatura);
        ELSIF r.prosecdef THEN
            EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', r.assinatura);
            EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO korva_user', r.assinatura);
        END IF;
    END LOOP;
END
$$;
