# Strict on our own targets only: third-party headers come in as SYSTEM.
function(ss_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(SS_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Test and bench executables link the sanitizer runtime too when our libraries carry it.
function(ss_sanitized_exe target)
  ss_strict(${target})
endfunction()
