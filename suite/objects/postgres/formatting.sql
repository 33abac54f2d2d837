-- Text conversions of the suite's small functions. Null in gives null out. Each takes
-- a number (columns) or a text (bound values, which arrive untyped and pick the text
-- form; numbers with a decimal comma are accepted there).

-- A text as a number, or null when it is not one.
CREATE FUNCTION korva.texto_para_numero(p_texto text) RETURNS numeric
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT CASE WHEN v ~ '^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$' THEN v::numeric END
    FROM (SELECT replace(btrim(p_texto), ',', '.') AS v) t
$$;

-- A time given as a fraction of a day as "HH:MM:SS", rounded to the second; hours go
-- past 23 for a day or more. Negative values give null.
CREATE FUNCTION korva.converte_numero_em_horas(p_dia numeric) RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT lpad((s / 3600)::text, 2, '0') || ':' || lpad(((s % 3600) / 60)::text, 2, '0') || ':' || lpad((s % 60)::text, 2, '0')
    FROM (SELECT round(p_dia * 86400)::bigint AS s) t
    WHERE p_dia >= 0
$$;

CREATE FUNCTION korva.converte_numero_em_horas(p_dia text) RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.converte_numero_em_horas(korva.texto_para_numero(p_dia)) $$;

-- The digits of a text; null when there are none. Both forms are inlined into the
-- statements that call them, once per row of a scan: a function that sets its own
-- search_path is not, so their names are qualified instead.
CREATE FUNCTION korva.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT NULLIF(pg_catalog.regexp_replace(p_texto, '[^0-9]', '', 'g'), '') $$;

-- The digits of a number written out without trailing decimal zeros.
CREATE FUNCTION korva.so_numero(p_numero numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT korva.so_numero(pg_catalog.trim_scale(p_numero)::pg_catalog.text) $$;

-- Fills the '9' positions of a mask with the digits, zero-padded on the left; more
-- digits than the mask holds come back as the digits.
CREATE FUNCTION korva.pontua_digitos(p_digitos text, p_mascara text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_largura integer := length(p_mascara) - length(replace(p_mascara, '9', ''));
    v_digitos text;
    v_saida   text := '';
    k         integer := 0;
    c         text;
BEGIN
    IF p_digitos IS NULL THEN
        RETURN NULL;
    END IF;
    IF length(p_digitos) > v_largura THEN
        RETURN p_digitos;
    END IF;
    v_digitos := lpad(p_digitos, v_largura, '0');
    FOREACH c IN ARRAY regexp_split_to_array(p_mascara, '') LOOP
        IF c = '9' THEN
            k := k + 1;
            v_saida := v_saida || substr(v_digitos, k, 1);
        ELSE
            v_saida := v_saida || c;
        END IF;
    END LOOP;
    RETURN v_saida;
END
$$;

CREATE FUNCTION korva.formata_cpf(p_valor text) RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.pontua_digitos(korva.so_numero(p_valor), '999.999.999-99') $$;

CREATE FUNCTION korva.formata_cpf(p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.pontua_digitos(korva.so_numero(p_valor), '999.999.999-99') $$;

CREATE FUNCTION korva.formata_cnpj(p_valor text) RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.pontua_digitos(korva.so_numero(p_valor), '99.999.999/9999-99') $$;

CREATE FUNCTION korva.formata_cnpj(p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$ SELECT korva.pontua_digitos(korva.so_numero(p_valor), '99.999.999/9999-99') $$;
