# Draws the pictures again into an empty folder and compares every one, byte
# for byte, with the committed one in resources/, which holds no other.
#   cmake -DGENERATOR=... -DRESOURCES=... -DOUTPUT=... -P redraw_pictures.cmake
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the picture generator failed: ${status}")
endif()
file(GLOB drawn RELATIVE "${OUTPUT}" "${OUTPUT}/*")
list(LENGTH drawn count)
if(count EQUAL 0)
  message(FATAL_ERROR "the picture generator drew nothing")
endif()
set(changed)
foreach(name IN LISTS drawn)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${name}"
                          "${RESOURCES}/${name}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    list(APPEND changed "${name}")
  endif()
endforeach()
if(changed)
  message(FATAL_ERROR "drawn again, these differ from resources/: ${changed}")
endif()
# Every committed picture is one the generator draws, so none is left
# unchecked.
file(GLOB committed RELATIVE "${RESOURCES}" "${RESOURCES}/*.png" "${RESOURCES}/*.jpg"
     "${RESOURCES}/*.ico")
list(REMOVE_ITEM committed ${drawn})
if(committed)
  message(FATAL_ERROR "in resources/ but no longer drawn: ${committed}")
endif()
message(STATUS "${count} pictures drawn again, all byte-identical: ${drawn}")
