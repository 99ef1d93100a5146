# The game looks for its assets in ../share/zestivo from its executable, so an installation can be moved.
# The fonts' licences are among the assets.
install(TARGETS zestivo RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/zestivo/assets)
install(FILES packaging/zestivo.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/art/icons/app.png DESTINATION share/pixmaps RENAME zestivo.png)
