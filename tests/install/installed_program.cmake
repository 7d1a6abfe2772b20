# Installs the build into a fresh prefix and converts a document there as the installed
# program does it: the converter it starts from its own folder, and the converter's window
# module opened from beside the converter.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<folder for the prefix> -P installed_program.cmake

string(RANDOM LENGTH 10 suffix)
set(work "${WORK_DIR}/installed-${suffix}")
set(prefix "${work}/prefix")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

function(fail message)
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "${message}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
    fail("cmake --install failed (${code}): ${errors}")
endif()

# The desktop program starts the converter that lies beside it.
set(program "${prefix}/bin/varekdocs")
if(NOT EXISTS "${program}")
    fail("the program was not installed: ${program}")
endif()
get_filename_component(bin "${program}" DIRECTORY)
set(converter "${bin}/docx2kvr")
foreach(file "${converter}" "${bin}/docx2kvr_gui.so")
    if(NOT EXISTS "${file}")
        fail("${file} was not installed beside ${program}")
    endif()
endforeach()

# A document of one paragraph, packed as a word processor packs it.
set(document "${work}/document")
file(WRITE "${document}/[Content_Types].xml"
     "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
     "content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/><Default "
     "Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
     "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-"
     "officedocument.wordprocessingml.document.main+xml\"/></Types>")
file(WRITE "${document}/_rels/.rels"
     "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
     "2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
     "officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
     "</Relationships>")
file(WRITE "${document}/word/document.xml"
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas."
     "openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>Installedword "
     "{Surname}</w:t></w:r></w:p></w:body></w:document>")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${work}/Lease.docx" --format=zip
                        "[Content_Types].xml" _rels word
                WORKING_DIRECTORY "${document}" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    fail("the document could not be packed")
endif()

# Converted without a display: the messages go to the error output.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        "XDG_DATA_HOME=${work}/data" VAREK_MESSAGES_TO_STDERR=1 "${converter}" "${work}/Lease.docx"
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
    fail("the installed converter failed (${code}): ${output}${errors}")
endif()
if(NOT EXISTS "${work}/Lease.kvr")
    fail("the installed converter wrote no template: ${errors}")
endif()
# The template holds the document's words and its field (as UTF-16 or UTF-8 text).
file(READ "${work}/Lease.kvr" template HEX)
foreach(word Installedword Surname)
    string(HEX "${word}" eight)
    string(REGEX REPLACE "(..)" "\\100" sixteen "${eight}")
    string(FIND "${template}" "${eight}" at8)
    string(FIND "${template}" "${sixteen}" at16)
    if(at8 EQUAL -1 AND at16 EQUAL -1)
        fail("the installed converter's template lacks \"${word}\"")
    endif()
endforeach()

# With a display named, a message opens the window module from beside the converter; the
# display cannot be reached, so the message falls back to the error output, but a module
# missing or of another build would be named there.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY
                        --unset=VAREK_MESSAGES_TO_STDERR "XDG_DATA_HOME=${work}/data"
                        DISPLAY=:4093 "${converter}" "${work}/missing.docx"
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code EQUAL 1 OR NOT errors MATCHES "There is no file")
    fail("the installed converter did not say the file is missing (${code}): ${errors}")
endif()
if(errors MATCHES "no windows")
    fail("the installed converter could not open its window module: ${errors}")
endif()

file(REMOVE_RECURSE "${work}")
