# Runs one fuzzer from a fixed seed for a fixed number of executions over a fresh copy of its
# corpus, so that the run repeats and the corpus in the repository stays as it is.
# Variables: FUZZER, CORPUS, WORK (scratch directory), RUNS, OPTIONS (further flags).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/artifacts")
file(COPY "${CORPUS}/" DESTINATION "${WORK}/corpus")
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND "${FUZZER}" -seed=1 -runs=${RUNS} -print_final_stats=1 ${options}
                        "-artifact_prefix=${WORK}/artifacts/" "${WORK}/corpus"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${status}); the input is in ${WORK}/artifacts")
endif()
