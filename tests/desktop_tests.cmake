# Checks of what the desktop and the Debian package get: the pictures drawn
# again byte for byte, the desktop entry and the software-centre entry valid,
# and one release number and date everywhere.
find_program(CAPCODE_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(CAPCODE_APPSTREAMCLI appstreamcli REQUIRED)

add_test(NAME PicturesAreDrawnAgainByteForByte
         COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:capcode-make-pictures>
                 -DRESOURCES=${PROJECT_SOURCE_DIR}/resources
                 -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/pictures-drawn-again
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/redraw_pictures.cmake)
set_tests_properties(PicturesAreDrawnAgainByteForByte PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# The generator is left out of the default build; the tests bring it in.
add_custom_target(capcode_pictures_for_tests ALL DEPENDS capcode-make-pictures)

# desktop-file-validate prints hints and warnings without failing: any output
# fails the test.
add_test(NAME DesktopEntryIsValid
         COMMAND sh -c "out=\"$(\"$0\" \"$1\" 2>&1)\"; status=$?; printf '%s' \"$out\"; \
[ \"$status\" -eq 0 ] && [ -z \"$out\" ]"
                 ${CAPCODE_DESKTOP_FILE_VALIDATE}
                 ${PROJECT_SOURCE_DIR}/resources/org.capcode.Capcode.desktop)
# --strict fails on every finding but the pedantic ones.
add_test(NAME MetainfoIsValid
         COMMAND ${CAPCODE_APPSTREAMCLI} validate --no-net --strict
                 ${PROJECT_SOURCE_DIR}/resources/org.capcode.Capcode.metainfo.xml)
add_test(NAME ReleaseIsTheSameEverywhere
         COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION}
                 -DMETAINFO=${PROJECT_SOURCE_DIR}/resources/org.capcode.Capcode.metainfo.xml
                 -DCHANGELOG=${PROJECT_SOURCE_DIR}/packaging/debian/changelog
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/release_numbers.cmake)
