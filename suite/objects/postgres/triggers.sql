-- Triggers of the suite's tables.

-- Change log of the parameter row: every UPDATE writes one row of korva.parametro_log
-- per column whose value changed (user, local date and time, table, column, the row's
-- key as "CODIGO_EMPRESA: n", old and new value as text). A secret column of the
-- parameter catalogue (a password of an outside service) logs that it changed,
-- "(alterada)" for both values, never the values. New and deleted rows are not logged.
-- The function is generated from the table's columns as they are now; the loader puts
-- the catalogue's secret columns in place of the marker in double braces.
DO $$
DECLARE
    v_colunas text;
BEGIN
    SELECT string_agg(format('(%L, OLD.%I::text, NEW.%I::text, %s)', upper(a.attname), a.attname, a.attname,
                             CASE WHEN upper(a.attname) = ANY ({{SECRET_PARAMETER_COLUMNS}}) THEN 'true' ELSE 'false' END),
                      E',\n        '
                      ORDER BY a.attnum)
    INTO v_colunas
    FROM pg_catalog.pg_attribute a
    WHERE a.attrelid = 'korva_ven.parametros'::pg_catalog.regclass AND a.attnum > 0 AND NOT a.attisdropped;

    EXECUTE format($fn$
CREATE FUNCTION korva_ven.parametros_registra_alteracao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $body$
BEGIN
    INSERT INTO korva.parametro_log (id_parametro_log, usuario, data_alteracao, nome_tabela, nome_campo, chave_tabela,
                                     valor_anterior, valor_atual)
    SELECT nextval('korva.sq_parametro_log'), upper(session_user), localtimestamp(0), 'KORVA_VEN.PARAMETROS', m.campo,
           'CODIGO_EMPRESA: ' || NEW.codigo_empresa::text,
           CASE WHEN m.secreta THEN '(alterada)' ELSE m.anterior END, CASE WHEN m.secreta THEN '(alterada)' ELSE m.atual END
    FROM (VALUES
        %s) AS m (campo, anterior, atual, secreta)
    WHERE m.anterior IS DISTINCT FROM m.atual;
    RETURN NULL;
END
$body$
$fn$, v_colunas);
END
$$;

CREATE TRIGGER parametros_registra_alteracao AFTER UPDATE ON korva_ven.parametros
    FOR EACH ROW EXECUTE FUNCTION korva_ven.parametros_registra_alteracao();

-- Automatic grants: a company added to korva_fis.empresa is granted at once to the
-- users who may work in every company (korva.usuario_banco.todas_empresas = 1).
CREATE FUNCTION korva_fis.empresa_concede_usuarios() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)
    SELECT u.usuario, NEW.codigo_empresa FROM korva.usuario_banco u WHERE u.todas_empresas = 1
    ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;

CREATE TRIGGER empresa_concede_usuarios AFTER INSERT ON korva_fis.empresa
    FOR EACH ROW EXECUTE FUNCTION korva_fis.empresa_concede_usuarios();
