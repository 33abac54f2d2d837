-- Session package, application role, views and small helpers of the suite.
-- Run once per database by the creating admin connection; every object is owned by
-- the NOLOGIN role korva_dono afterwards (see security.sql).

DO $$
BEGIN
    -- Group role holding the rights on the suite's tables (every login is a member),
    -- and the owner of the suite's objects. Roles are cluster-wide: another database
    -- of the suite may have created them already.
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = 'korva_user') THEN
        BEGIN
            CREATE ROLE korva_user NOLOGIN;
        EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
        END;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = 'korva_dono') THEN
        BEGIN
            CREATE ROLE korva_dono NOLOGIN;
        EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
        END;
    END IF;
END
$$;

-- ---- application role ------------------------------------------------------------

-- True when this session enabled the application role with its password: korva.set_role
-- leaves a temporary table owned by the objects' owner in the session's own temporary
-- schema. A table the user creates under that name has another owner and does not count.
CREATE FUNCTION korva.papel_habilitado() RETURNS boolean
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT EXISTS (
        SELECT 1 FROM pg_catalog.pg_class c
        WHERE c.relnamespace = pg_catalog.pg_my_temp_schema()
          AND c.relname = 'korva_papel_habilitado'
          AND c.relowner = (SELECT t.relowner FROM pg_catalog.pg_class t WHERE t.oid = 'korva.papel_banco'::pg_catalog.regclass))
$$;

-- Raises ORA-01031 unless the session enabled the application role (or logged in as a
-- login that row security does not restrict, such as the admin that loads data).
CREATE FUNCTION korva.exige_papel() RETURNS void
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF NOT korva.papel_habilitado()
       AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = session_user AND (r.rolsuper OR r.rolbypassrls)) THEN
        RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege', MESSAGE = 'ORA-01031: privilégios insuficientes.';
    END IF;
END
$$;

-- Enables a password-protected role for the rest of the session. The role must exist,
-- be granted to the session's user, and the password must match the stored hash.
-- The password never appears in an error text.
CREATE FUNCTION korva.habilita_papel(p_papel text, p_senha text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_papel text := upper(btrim(coalesce(p_papel, '')));
    v_hash  text;
    v_dono  oid;
BEGIN
    IF v_papel = '' THEN
        RAISE EXCEPTION USING ERRCODE = 'undefined_object', MESSAGE = 'ORA-01919: papel não informado.';
    END IF;
    SELECT b.senha_hash INTO v_hash FROM korva.papel_banco b WHERE b.papel = v_papel;
    IF NOT FOUND THEN
        RAISE EXCEPTION USING ERRCODE = 'undefined_object', MESSAGE = format('ORA-01919: o papel ''%s'' não existe.', v_papel);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva.usuario_papel p WHERE p.usuario = upper(session_user) AND p.papel = v_papel) THEN
        RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege',
            MESSAGE = format('ORA-01924: o papel ''%s'' não foi concedido ao usuário ou não existe.', v_papel);
    END IF;
    IF v_hash IS NULL OR p_senha IS NULL OR public.crypt(p_senha, v_hash) IS DISTINCT FROM v_hash THEN
        RAISE EXCEPTION USING ERRCODE = 'invalid_password',
            MESSAGE = format('ORA-01979: senha ausente ou inválida para o papel ''%s''.', v_papel);
    END IF;
    -- The marker of the enabled role. A table of that name owned by someone else
    -- (made by the user) would hide the marker: refuse rather than pretend.
    SELECT c.relowner INTO v_dono FROM pg_catalog.pg_class c
    WHERE c.relnamespace = pg_catalog.pg_my_temp_schema() AND c.relname = 'korva_papel_habilitado';
    IF FOUND AND v_dono <> (SELECT t.relowner FROM pg_catalog.pg_class t WHERE t.oid = 'korva.papel_banco'::pg_catalog.regclass) THEN
        RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege', MESSAGE = 'ORA-01031: privilégios insuficientes.';
    END IF;
    CREATE TEMPORARY TABLE IF NOT EXISTS korva_papel_habilitado (papel varchar(30) PRIMARY KEY);
    INSERT INTO pg_temp.korva_papel_habilitado (papel) VALUES (v_papel) ON CONFLICT DO NOTHING;
END
$$;

-- The session's entry point to korva.habilita_papel. The driver sends bound values
-- inside the statement text, and the server writes the text of a failing statement to
-- its log: a refused password would land there. This entry point keeps the server from
-- logging the statement of an error raised inside it; changing that setting takes the
-- rights of the admin that creates the objects, which therefore keeps owning this one
-- function (it only forwards its two arguments).
CREATE FUNCTION korva.set_role(p_papel text, p_senha text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
SET log_min_error_statement = panic
AS $$
BEGIN
    PERFORM korva.habilita_papel(p_papel, p_senha);
END
$$;

-- Stores (or replaces) the password hash of a role.
CREATE FUNCTION korva.grava_senha_papel(p_papel text, p_senha text) RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
SET log_min_error_statement = panic
AS $$
BEGIN
    IF p_senha IS NULL OR length(p_senha) < 8 THEN
        RAISE EXCEPTION 'A senha do papel deve ter pelo menos 8 caracteres.';
    END IF;
    INSERT INTO korva.papel_banco (papel, senha_hash) VALUES (upper(btrim(p_papel)), public.crypt(p_senha, public.gen_salt('bf', 8)))
    ON CONFLICT (papel) DO UPDATE SET senha_hash = EXCLUDED.senha_hash, senha_salt = NULL, senha_iteracoes = NULL;
END
$$;

-- ---- logins ------------------------------------------------------------------------

-- A login of the suite: a server role (an existing one gets the new password; roles
-- are shared by every database of the server), its restrictions, the application
-- role and its companies. Runs on the creating admin connection. The password goes
-- into the role statement only as a quoted literal built here, and a failure of that
-- statement is reported without it.
CREATE FUNCTION korva.cria_usuario(p_usuario text, p_senha text, p_no_insert numeric, p_no_update numeric,
                                   p_no_delete numeric, p_todas numeric, p_empresas numeric[]) RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
SET log_min_error_statement = panic
AS $$
DECLARE
    v_nome  text := upper(btrim(coalesce(p_usuario, '')));
    v_login text := lower(btrim(coalesce(p_usuario, '')));
    v_erro  text;
BEGIN
    IF v_nome !~ '^[A-Z][A-Z0-9_$#]{0,29}$' THEN
        RAISE EXCEPTION 'Nome de usuário inválido para o banco de dados.';
    END IF;
    IF p_senha IS NULL OR p_senha = '' THEN
        RAISE EXCEPTION 'A senha do usuário não foi informada.';
    END IF;
    IF EXISTS (SELECT 1 FROM korva.usuario_banco u WHERE u.usuario = v_nome) THEN
        RAISE EXCEPTION USING ERRCODE = 'duplicate_object', MESSAGE = format('ORA-01920: o usuário %s já existe.', v_nome);
    END IF;
    -- An existing server role is taken over only when it is a plain login of the suite
    -- (one of another database of this server): never the admin, the suite's own roles,
    -- or any other role of the server.
    IF EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = v_login
               AND (r.rolsuper OR r.rolcreaterole OR r.rolcreatedb OR r.rolreplication OR r.rolbypassrls
                    OR r.rolname IN ('korva_user', 'korva_dono') OR NOT pg_has_role(r.oid, 'korva_user', 'MEMBER'))) THEN
        RAISE EXCEPTION USING ERRCODE = 'duplicate_object',
            MESSAGE = format('ORA-01920: o nome %s já pertence a outro usuário ou papel do servidor.', v_nome);
    END IF;
    BEGIN
        IF EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = v_login) THEN
            EXECUTE format('ALTER ROLE %I WITH LOGIN PASSWORD %L', v_login, p_senha);
        ELSE
            EXECUTE format('CREATE ROLE %I WITH LOGIN PASSWORD %L', v_login, p_senha);
        END IF;
    EXCEPTION WHEN OTHERS THEN
        -- SQLERRM names the role at most; the statement itself is not passed on.
        v_erro := SQLERRM;
        RAISE EXCEPTION USING ERRCODE = SQLSTATE, MESSAGE = format('Não foi possível criar o usuário %s: %s', v_nome, v_erro);
    END;
    IF NOT pg_has_role(v_login, 'korva_user', 'MEMBER') THEN
        EXECUTE format('GRANT korva_user TO %I', v_login);
    END IF;

    INSERT INTO korva.usuario_banco (usuario, user_id, no_insert, no_update, no_delete, todas_empresas, account_status,
                                     default_tablespace, data_criacao)
    SELECT v_nome, coalesce(max(u.user_id), 100) + 1, p_no_insert, p_no_update, p_no_delete, p_todas, 'OPEN', 'USERS',
           localtimestamp(0)
    FROM korva.usuario_banco u;
    INSERT INTO korva.usuario_papel (usuario, papel) VALUES (v_nome, 'KORVA_USER') ON CONFLICT DO NOTHING;
    IF p_todas = 1 THEN
        INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)
        SELECT v_nome, e.codigo_empresa FROM korva_fis.empresa e ON CONFLICT DO NOTHING;
    END IF;
    INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)
    SELECT DISTINCT v_nome, x FROM unnest(coalesce(p_empresas, '{}'::numeric[])) x WHERE x IS NOT NULL ON CONFLICT DO NOTHING;
END
$$;

-- ---- session package -------------------------------------------------------------

CREATE FUNCTION korva.set_nls_parameters() RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    -- Dates typed the Brazilian way (dd/mm/yyyy) are read day first.
    PERFORM set_config('datestyle', 'ISO, DMY', false);
    PERFORM set_config('korva.nls', '1', false);
END
$$;

-- The session's company (null until set).
CREATE FUNCTION korva.pkg_korva_set_empresa(p_empresa numeric) RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM set_config('korva.empresa', coalesce(round(p_empresa)::text, ''), false);
END
$$;

-- The same from a text (a bound value, or a number with a decimal comma).
CREATE FUNCTION korva.pkg_korva_set_empresa(p_empresa text) RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v text := replace(btrim(coalesce(p_empresa, '')), ',', '.');
BEGIN
    IF v = '' THEN
        PERFORM korva.pkg_korva_set_empresa(NULL::numeric);
    ELSIF v ~ '^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)$' THEN
        PERFORM korva.pkg_korva_set_empresa(v::numeric);
    ELSE
        RAISE EXCEPTION USING ERRCODE = 'invalid_text_representation', MESSAGE = 'ORA-06502: valor numérico inválido para a empresa.';
    END IF;
END
$$;

CREATE FUNCTION korva.pkg_korva_get_empresa() RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT nullif(current_setting('korva.empresa', true), '')::numeric
$$;

-- The session's company for the routines: null when none or 0.
CREATE FUNCTION korva.empresa_sessao() RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT nullif(korva.pkg_korva_get_empresa(), 0)
$$;

-- Restrictions of the logged-in user (1 = may not).
CREATE FUNCTION korva.pkg_korva_get_no_insert() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$ SELECT u.no_insert FROM korva.usuario_banco u WHERE u.usuario = upper(session_user) $$;

CREATE FUNCTION korva.pkg_korva_get_no_update() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$ SELECT u.no_update FROM korva.usuario_banco u WHERE u.usuario = upper(session_user) $$;

CREATE FUNCTION korva.pkg_korva_get_no_delete() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$ SELECT u.no_delete FROM korva.usuario_banco u WHERE u.usuario = upper(session_user) $$;

-- 1 when the logged-in user may work in the company, else 0.
CREATE FUNCTION korva.permissao_empresa(p_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva.usuario_empresa e
                             WHERE e.usuario = upper(session_user) AND e.codigo_empresa = round(p_empresa))
                THEN 1 ELSE 0 END::numeric
$$;

-- ---- views ---------------------------------------------------------------------------

CREATE VIEW public.dual AS SELECT 'X'::varchar(1) AS dummy;

CREATE VIEW korva.empresas_permitidas AS
    SELECT e.codigo_empresa FROM korva.usuario_empresa e WHERE e.usuario = upper(session_user);

CREATE VIEW korva.all_users AS
    SELECT u.usuario AS username, u.user_id, u.data_criacao AS created FROM korva.usuario_banco u;

CREATE VIEW korva.dba_users AS
    SELECT u.usuario AS username, u.user_id, u.account_status, u.default_tablespace, u.data_criacao AS created
    FROM korva.usuario_banco u;

CREATE VIEW korva.dba_role_privs AS
    SELECT p.usuario AS grantee, p.papel AS granted_role FROM korva.usuario_papel p;

-- ---- helpers the suite's statements use ------------------------------------------

CREATE FUNCTION public.nvl(p_valor anycompatible, p_padrao anycompatible) RETURNS anycompatible
LANGUAGE sql IMMUTABLE
AS $$ SELECT coalesce(p_valor, p_padrao) $$;
