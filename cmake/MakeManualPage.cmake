# One page of the manual: cmake -DCMARK=... -DINPUT=page.md -DOUTPUT=page.html -P this file.
# cmark turns the Markdown into HTML; the page's first heading becomes its title.
execute_process(COMMAND ${CMARK} ${INPUT} OUTPUT_VARIABLE body RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmark could not read ${INPUT}")
endif()
file(STRINGS ${INPUT} heading REGEX "^# " LIMIT_COUNT 1)
string(REGEX REPLACE "^# " "" title "${heading}")
set(style "body{font-family:sans-serif;max-width:46em;margin:2em auto;padding:0 1em;\
line-height:1.45}table{border-collapse:collapse}td,th{border:1px solid #aaa;padding:.2em .5em}\
code,pre{background:#f2f2f2}")
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>${title} - Tavrelix</title>
<style>${style}</style>
</head>
<body>
${body}</body>
</html>
")
