cmake_minimum_required(VERSION 3.25)
# cmake -DCOMPILER=... -DSTANDARD=... -DINCLUDES=a|b -DDEFINES=X|Y -DFOUND=h|h
#       -DNOT_FOUND=h|h -DWORK=<folder> -P probe.cmake
# Compiles, for each header, a source that includes only that header, with the given
# include folders and definitions. A FOUND header must compile; a NOT_FOUND header must
# fail, and fail because it is not found.
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" defines "${DEFINES}")
string(REPLACE "|" ";" found "${FOUND}")
string(REPLACE "|" ";" not_found "${NOT_FOUND}")

set(flags ${STANDARD} -fsyntax-only -fPIC)
foreach(dir ${includes})
  list(APPEND flags -I${dir})
endforeach()
foreach(define ${defines})
  list(APPEND flags -D${define})
endforeach()

# The probe lies outside the source tree, so only the include folders can find a header.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults)
set(index 0)
foreach(header ${found} ${not_found})
  math(EXPR index "${index} + 1")
  set(probe ${WORK}/probe${index}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${flags} ${probe}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(header IN_LIST found)
    if(result EQUAL 0)
      message(STATUS "found, as it must be: ${header}")
    else()
      list(APPEND faults "${header} must compile here but does not:\n${output}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND faults "${header} must not be found here but compiles")
  elseif(output MATCHES "${header}: No such file or directory|'${header}' file not found")
    message(STATUS "not found, as it must be: ${header}")
  else()
    list(APPEND faults "${header} must fail for not being found, but fails otherwise:\n${output}")
  endif()
endforeach()

if(faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "${faults}")
endif()
