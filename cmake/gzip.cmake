# zu_gzip(SOURCE OUTPUT): OUTPUT made from SOURCE at configure time with `gzip -9n` (no name or
# time stamp inside, so the same source gives the same bytes), and again whenever SOURCE changes.
function(zu_gzip source output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${output} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
endfunction()
