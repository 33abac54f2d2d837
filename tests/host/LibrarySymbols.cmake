# Fails when the shipped library carries the stand-in's creation tooling (schema,
# server objects, logins, demo data), which only korva-suite, the tests and the
# benchmarks link. Reads the library's full symbol table, hidden symbols included.
# Run as: cmake -DNM=... -DLIBRARY=... -P LibrarySymbols.cmake
execute_process(COMMAND ${NM} -C ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${err}")
endif()

# The run-time objects must be there: otherwise the table read is empty (a stripped
# library) and the absence below proves nothing.
foreach(needed "suite::installEmbeddedObjects()" "suite::objects::initializeSession(")
  string(FIND "${symbols}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${LIBRARY} has no ${needed}: its symbol table cannot be checked")
  endif()
endforeach()

set(found "")
foreach(forbidden
    "suite::createSchema(" "suite::loadDemo(" "suite::createUser(" "suite::grantCompany("
    "suite::generateCredentials(" "suite::createEmbeddedDatabase(" "suite::setupParameter("
    "suite::SchemaBuilder::" "suite::TableBuilder::" "suite::suiteTables(" "suite::findTable("
    "suite::declareCoreTables(" "suite::declareCommercialTables(" "suite::declareLogisticsTables("
    "suite::demo::" "suite::objects::postgres::")
  string(FIND "${symbols}" "${forbidden}" at)
  if(NOT at EQUAL -1)
    list(APPEND found "${forbidden}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "${LIBRARY} links the stand-in's creation tooling: ${found}")
endif()
