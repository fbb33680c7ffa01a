# The training run of the profile-guided build, run as a script (cmake -P):
# writes the training programs into WORK and assembles them with the
# instrumented programs in BUILD. PYTHON and SOURCE_DIR name the Python
# interpreter and the source tree.
function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} OUTPUT_QUIET ERROR_FILE ${WORK}/training.err
                  RESULT_VARIABLE status)
  # 2 is the exit status of a run that reported errors: the counts are
  # still those of a whole run, but the training program should be mended.
  if(status EQUAL 2)
    message(WARNING "The training program of the profile-guided build gave errors (${what}): see ${WORK}/training.err")
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "The training run of the profile-guided build failed (${what}): ${status}")
  endif()
endfunction()

run("writing the programs" ${PYTHON} ${SOURCE_DIR}/cmake/pgo_training.py train.asm)
run("writing the programs" ${PYTHON} ${SOURCE_DIR}/cmake/pgo_training.py script.asm 2000 --script)
run("zelmar-noscript" ${BUILD}/zelmar-noscript --nologo --raw=train.bin train.asm)
run("zelmar-noscript, listing" ${BUILD}/zelmar-noscript --nologo --raw=train.bin --lst=train.lst train.asm)
run("zelmar" ${BUILD}/zelmar --nologo --raw=script.bin script.asm)
