# Script mode: runs TOOL into SCRATCH and fails unless every file it writes, in any subfolder,
# equals byte for byte the one of the same path under EXPECTED.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${TOOL}" "${SCRATCH}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed: ${result}")
endif()
file(GLOB_RECURSE written RELATIVE "${SCRATCH}" "${SCRATCH}/*")
if(NOT written)
    message(FATAL_ERROR "${TOOL} wrote nothing")
endif()
foreach(name IN LISTS written)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${name}"
                            "${EXPECTED}/${name}" RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${name} differs from what ${TOOL} draws now; run it into ${EXPECTED}")
    endif()
endforeach()
