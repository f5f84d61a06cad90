# Script mode: runs TOOL into SCRATCH and fails unless every IDS.bmp equals the one in EXPECTED.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${TOOL}" "${SCRATCH}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed: ${result}")
endif()
foreach(id IN LISTS IDS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${id}.bmp"
                            "${EXPECTED}/${id}.bmp" RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${id}.bmp differs from what ${TOOL} draws now")
    endif()
endforeach()
