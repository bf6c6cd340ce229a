# The game looks for res/ beside itself, so both go into a folder of their own, with a link in bin/.

set(home lib/kenvaro)
file(CREATE_LINK ../${home}/kenvaro ${PROJECT_BINARY_DIR}/CMakeFiles/kenvaro-link SYMBOLIC)

install(TARGETS kenvaro DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/res DESTINATION ${home})
install(FILES ${PROJECT_BINARY_DIR}/CMakeFiles/kenvaro-link DESTINATION bin RENAME kenvaro)
install(FILES assets/kenvaro.desktop DESTINATION share/applications)
install(FILES assets/images/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kenvaro.svg)
install(FILES ${PROJECT_BINARY_DIR}/res/Fonts/LICENSE.txt ${PROJECT_BINARY_DIR}/res/Fonts/NOTICE.txt
        DESTINATION share/doc/kenvaro/font)
