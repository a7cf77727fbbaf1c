# The installed tree runs from any prefix: the launcher finds its libraries and its files relative to itself.
set_target_properties(doudizhu PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/doudizhu")
set_target_properties(Core PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS doudizhu RUNTIME DESTINATION bin)
install(TARGETS Core Engine LIBRARY DESTINATION lib/doudizhu)
install(FILES ${DDZ_JAR} DESTINATION share/doudizhu)
install(DIRECTORY ${DDZ_ASSET_DIR} DESTINATION share/doudizhu PATTERN editor EXCLUDE PATTERN DragTool EXCLUDE)
install(FILES Host/Desktop/doudizhu.desktop DESTINATION share/applications)
install(FILES ${DDZ_ASSET_DIR}/icon.png DESTINATION share/pixmaps RENAME doudizhu.png)
