# Turns every <id>.bmp of a folder into one generated C++ table that the core compiles in.
function(tavrelix_embed_bitmaps target folder)
    file(GLOB bitmaps CONFIGURE_DEPENDS "${folder}/*.bmp")
    list(SORT bitmaps COMPARE NATURAL)
    set(output "${CMAKE_BINARY_DIR}/res/GeneratedBitmapTable.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DBITMAPS=${bitmaps}"
                -P "${CMAKE_SOURCE_DIR}/cmake/WriteBitmapTable.cmake"
        DEPENDS ${bitmaps} "${CMAKE_SOURCE_DIR}/cmake/WriteBitmapTable.cmake"
        COMMENT "Embedding ${folder}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()

# The same for every <id>-<size>.png icon of a folder.
function(tavrelix_embed_icons target folder)
    file(GLOB icons CONFIGURE_DEPENDS "${folder}/*.png")
    list(SORT icons COMPARE NATURAL)
    set(output "${CMAKE_BINARY_DIR}/res/GeneratedIconTable.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DICONS=${icons}"
                -P "${CMAKE_SOURCE_DIR}/cmake/WriteIconTable.cmake"
        DEPENDS ${icons} "${CMAKE_SOURCE_DIR}/cmake/WriteIconTable.cmake"
        COMMENT "Embedding ${folder}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()
