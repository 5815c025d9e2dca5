# Compiles text files of res/ into the program, so the tables need no install step.
# embed_resources(OUT_CPP file...) writes a source defining EmbeddedResource(name).

set(_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_resources_script.cmake)

function(embed_resources out_cpp)
  add_custom_command(
    OUTPUT ${out_cpp}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out_cpp} "-DFILES=${ARGN}" -P ${_EMBED_SCRIPT}
    DEPENDS ${ARGN} ${_EMBED_SCRIPT}
    COMMENT "Embedding resources"
    VERBATIM)
endfunction()
