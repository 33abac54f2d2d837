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

-- The role's password never reaches the server: it keeps keys derived from it
-- (korva.papel_banco: salt, iterations, StoredKey = SHA-256(HMAC(SaltedPassword,
-- 'Client Key'))), hands out a nonce for the session (korva.desafio_papel) and takes an
-- answer that holds for that nonce alone (korva.set_role). The keys do not enable the
-- role by themselves, and what a log may show of the exchange cannot be used again.

-- True when this session enabled the application role with its password: korva.set_role
-- leaves a temporary table owned by the objects' owner in the session's own temporary
-- schema. A table the user creates under that name has another owner and does not count.
-- Every table's row security asks the same, with this body written into its policy (see
-- security.sql). Every name in it, the operators too, is qualified, as it runs with the
-- caller's search_path.
CREATE FUNCTION korva.papel_habilitado() RETURNS boolean
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
    SELECT EXISTS (
        SELECT 1 FROM pg_catalog.pg_class c
        WHERE c.relnamespace OPERATOR(pg_catalog.=) pg_catalog.pg_my_temp_schema()
          AND c.relname OPERATOR(pg_catalog.=) 'korva_papel_habilitado'::pg_catalog.name
          AND c.relowner OPERATOR(pg_catalog.=) (SELECT t.relowner FROM pg_catalog.pg_class t
                                                 WHERE t.oid OPERATOR(pg_catalog.=) 'korva.papel_banco'::pg_catalog.regclass))
$$;

-- True when the session's login is one that row security does not restrict (the admin
-- that creates the objects and loads data).
CREATE FUNCTION korva.sessao_sem_restricao() RETURNS boolean
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = session_user AND (r.rolsuper OR r.rolbypassrls))
$$;

-- Raises ORA-01031 unless the session enabled the application role (or is one that row
-- security does not restrict).
CREATE FUNCTION korva.exige_papel() RETURNS void
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF NOT korva.papel_habilitado() AND NOT korva.sessao_sem_restricao() THEN
        RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege', MESSAGE = 'ORA-01031: privilégios insuficientes.';
    END IF;
END
$$;

-- The session's temporary objects of the stored code (the enabled role, the pending
-- challenge) belong to the objects' owner. One of the same name made first by the user
-- would be the user's to fill in: it is refused rather than trusted.
CREATE FUNCTION korva.exige_temporario_proprio(p_nome text) RETURNS void
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_catalog.pg_class c
               WHERE c.relnamespace = pg_catalog.pg_my_temp_schema() AND c.relname = p_nome
                 AND c.relowner <> (SELECT t.relowner FROM pg_catalog.pg_class t WHERE t.oid = 'korva.papel_banco'::pg_catalog.regclass)) THEN
        RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege', MESSAGE = 'ORA-01031: privilégios insuficientes.';
    END IF;
END
$$;

-- The role's name in upper case, once it exists and is granted to the session's login.
CREATE FUNCTION korva.papel_concedido(p_papel text) RETURNS text
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_papel text := upper(btrim(coalesce(p_papel, '')));
BEGIN
    IF v_papel = '' THEN
        RAISE EXCEPTION USING ERRCODE = 'undefined_object', MESSAGE = 'ORA-01919: papel não informado.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva.papel_banco b WHERE b.papel = v_papel) THEN
        RAISE EXCEPTION USING ERRCODE = 'undefined_object', MESSAGE = format('ORA-01919: o papel ''%s'' não existe.', v_papel);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva.usuario_papel p WHERE p.usuario = upper(session_user) AND p.papel = v_papel) THEN
        RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege',
            MESSAGE = format('ORA-01924: o papel ''%s'' não foi concedido ao usuário ou não existe.', v_papel);
    END IF;
    RETURN v_papel;
END
$$;

-- A fresh nonce for the session to answer (with the salt and iterations of the role's
-- keys); it replaces any earlier one of the same role.
CREATE FUNCTION korva.desafio_papel(p_papel text) RETURNS TABLE (nonce text, sal text, iteracoes integer)
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_papel text := korva.papel_concedido(p_papel);
    v_nonce text := encode(public.gen_random_bytes(24), 'base64');
BEGIN
    PERFORM korva.exige_temporario_proprio('korva_desafio_papel');
    PERFORM korva.exige_temporario_proprio('korva_desafio_ordem');
    IF pg_catalog.to_regclass('pg_temp.korva_desafio_papel') IS NULL THEN
        CREATE TEMPORARY TABLE korva_desafio_papel (papel varchar(30) PRIMARY KEY, valor text NOT NULL, ordem bigint NOT NULL);
    END IF;
    IF pg_catalog.to_regclass('pg_temp.korva_desafio_ordem') IS NULL THEN
        CREATE TEMPORARY SEQUENCE korva_desafio_ordem;
    END IF;
    INSERT INTO pg_temp.korva_desafio_papel (papel, valor, ordem)
    VALUES (v_papel, v_nonce, nextval('pg_temp.korva_desafio_ordem'))
    ON CONFLICT (papel) DO UPDATE SET valor = EXCLUDED.valor, ordem = EXCLUDED.ordem;
    RETURN QUERY SELECT v_nonce, b.senha_salt::text, b.senha_iteracoes::integer FROM korva.papel_banco b WHERE b.papel = v_papel;
END
$$;

-- Checks the answer to the session's nonce (base64 of ClientKey XOR HMAC(StoredKey,
-- '<ROLE>:<nonce>')) and leaves the marker of the enabled role. The nonce answers once:
-- the order number drawn here moves on outside the transaction, so a refused answer,
-- whose removal of the nonce the error undoes, has spent it all the same.
CREATE FUNCTION korva.confere_papel(p_papel text, p_prova text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_papel      text := korva.papel_concedido(p_papel);
    v_chave      bytea;
    v_nonce      text;
    v_ordem      bigint;
    v_agora      bigint;
    v_prova      bytea;
    v_assinatura bytea;
    v_cliente    bytea;
BEGIN
    PERFORM korva.exige_temporario_proprio('korva_desafio_papel');
    PERFORM korva.exige_temporario_proprio('korva_desafio_ordem');
    PERFORM korva.exige_temporario_proprio('korva_papel_habilitado');
    IF pg_catalog.to_regclass('pg_temp.korva_desafio_ordem') IS NOT NULL THEN
        v_agora := nextval('pg_temp.korva_desafio_ordem');
        DELETE FROM pg_temp.korva_desafio_papel d WHERE d.papel = v_papel RETURNING d.valor, d.ordem INTO v_nonce, v_ordem;
    END IF;
    SELECT decode(b.senha_hash, 'base64') INTO v_chave FROM korva.papel_banco b WHERE b.papel = v_papel;
    BEGIN
        v_prova := decode(coalesce(p_prova, ''), 'base64');
    EXCEPTION WHEN OTHERS THEN
        v_prova := NULL;
    END;
    IF v_nonce IS NOT NULL AND v_ordem + 1 = v_agora AND length(v_chave) = 32 AND length(v_prova) = 32 THEN
        v_assinatura := public.hmac(convert_to(v_papel || ':' || v_nonce, 'UTF8'), v_chave, 'sha256');
        v_cliente := v_prova;
        FOR i IN 0 .. 31 LOOP
            v_cliente := set_byte(v_cliente, i, get_byte(v_prova, i) # get_byte(v_assinatura, i));
        END LOOP;
    END IF;
    IF v_cliente IS NULL OR public.digest(v_cliente, 'sha256') <> v_chave THEN
        RAISE EXCEPTION USING ERRCODE = 'invalid_password',
            MESSAGE = format('ORA-01979: senha ausente ou inválida para o papel ''%s''.', v_papel);
    END IF;
    IF pg_catalog.to_regclass('pg_temp.korva_papel_habilitado') IS NULL THEN
        CREATE TEMPORARY TABLE korva_papel_habilitado (papel varchar(30) PRIMARY KEY);
    END IF;
    INSERT INTO pg_temp.korva_papel_habilitado (papel) VALUES (v_papel) ON CONFLICT DO NOTHING;
END
$$;

-- Enables the application role for the rest of the session: the answer to the nonce is
-- checked, then the session takes the rights of korva_user, which its login holds but
-- does not inherit (a role is set only outside a function that runs as its owner, so
-- this one runs as the caller).
CREATE FUNCTION korva.set_role(p_papel text, p_prova text) RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM korva.confere_papel(p_papel, p_prova);
    SET ROLE korva_user;
END
$$;

-- Stores (or replaces) the keys of a role's password, computed by the creating tool.
CREATE FUNCTION korva.grava_senha_papel(p_papel text, p_sal text, p_iteracoes integer, p_chave text) RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF p_sal IS NULL OR p_sal !~ '^[A-Za-z0-9+/]{22,}={0,2}$' OR length(decode(p_sal, 'base64')) < 16
       OR p_chave IS NULL OR p_chave !~ '^[A-Za-z0-9+/]{43}=$' OR coalesce(p_iteracoes, 0) < 4096 THEN
        RAISE EXCEPTION 'As chaves da senha do papel estão incompletas ou fora do formato esperado.';
    END IF;
    INSERT INTO korva.papel_banco (papel, senha_salt, senha_hash, senha_iteracoes)
    VALUES (upper(btrim(p_papel)), p_sal, p_chave, p_iteracoes)
    ON CONFLICT (papel) DO UPDATE SET senha_salt = EXCLUDED.senha_salt, senha_hash = EXCLUDED.senha_hash,
                                      senha_iteracoes = EXCLUDED.senha_iteracoes;
END
$$;

-- ---- logins ------------------------------------------------------------------------

-- A login of the suite: a server role (an existing one gets the new password; roles
-- are shared by every database of the server), its restrictions, the application
-- role and its companies. Runs on the creating admin connection. The password comes
-- as the stored form the server keeps ("SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>",
-- computed by the creating tool), so it appears in no statement. The login holds
-- korva_user without inheriting its rights: until korva.set_role it may use no table
-- of the suite, not even to lock it.
CREATE FUNCTION korva.cria_usuario(p_usuario text, p_verificador text, p_no_insert numeric, p_no_update numeric,
                                   p_no_delete numeric, p_todas numeric, p_empresas numeric[]) RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_nome  text := upper(btrim(coalesce(p_usuario, '')));
    v_login text := lower(btrim(coalesce(p_usuario, '')));
    v_erro  text;
BEGIN
    IF v_nome !~ '^[A-Z][A-Z0-9_$#]{0,29}$' THEN
        RAISE EXCEPTION 'Nome de usuário inválido para o banco de dados.';
    END IF;
    -- Anything else would be taken by the server as a password in clear and hashed.
    IF p_verificador IS NULL
       OR p_verificador !~ '^SCRAM-SHA-256\$[1-9][0-9]{3,8}:[A-Za-z0-9+/]{22,}={0,2}\$[A-Za-z0-9+/]{43}=:[A-Za-z0-9+/]{43}=$' THEN
        RAISE EXCEPTION 'A senha do usuário não foi informada na forma que o servidor guarda.';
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
            EXECUTE format('ALTER ROLE %I WITH LOGIN NOINHERIT PASSWORD %L', v_login, p_verificador);
        ELSE
            EXECUTE format('CREATE ROLE %I WITH LOGIN NOINHERIT PASSWORD %L', v_login, p_verificador);
        END IF;
    EXCEPTION WHEN OTHERS THEN
        v_erro := SQLERRM;
        RAISE EXCEPTION USING ERRCODE = SQLSTATE, MESSAGE = format('Não foi possível criar o usuário %s: %s', v_nome, v_erro);
    END;
    IF has_table_privilege('pg_catalog.pg_authid', 'SELECT')
       AND (SELECT a.rolpassword FROM pg_catalog.pg_authid a WHERE a.rolname = v_login) IS DISTINCT FROM p_verificador THEN
        RAISE EXCEPTION 'O servidor não guardou a senha do usuário % na forma informada.', v_nome;
    END IF;
    IF NOT pg_has_role(v_login, 'korva_user', 'MEMBER') THEN
        EXECUTE format('GRANT korva_user TO %I', v_login);
    END IF;
    -- What the login uses before the role: the challenge and the answer (korva.set_role).
    EXECUTE format('GRANT USAGE ON SCHEMA korva TO %I', v_login);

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
