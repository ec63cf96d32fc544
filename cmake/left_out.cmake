# One line at configure time for each optional part a build leaves out and why, so that two builds
# that differ never differ in silence.
function(zu_left_out part why)
  message(STATUS "zu: ${part} left out: ${why}")
endfunction()
