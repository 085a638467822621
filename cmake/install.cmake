install(TARGETS wickmere RUNTIME DESTINATION bin)
install(DIRECTORY "${CMAKE_BINARY_DIR}/assets/" DESTINATION share/wickmere/assets)
install(FILES "${PROJECT_SOURCE_DIR}/art/wickmere.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_SOURCE_DIR}/art/icon.svg" DESTINATION share/icons/hicolor/scalable/apps RENAME wickmere.svg)
