# Install rules: the program, its desktop entry, its icon in the hicolor theme at
# every size, its AppStream metadata and its manual page; and, for the Debian
# package only, the copyright file and changelog (see cmake/package.cmake).

# Installed directories are directories 0755 whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The icon files come from the window icon's own drawing, rendered at build time.
add_executable(render_icons tools/render_icons.cpp)
target_link_libraries(render_icons PRIVATE velmora_gui velmora_warnings)

set(VELMORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VELMORA_ICON_FILES)
foreach(size ${VELMORA_ICON_SIZES})
    list(APPEND VELMORA_ICON_FILES ${VELMORA_ICON_DIR}/${size}x${size}/apps/${VELMORA_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${VELMORA_ICON_FILES}
    COMMAND render_icons ${VELMORA_ICON_DIR} ${VELMORA_APP_ID}
    DEPENDS render_icons
    COMMENT "Rendering the application icon")

configure_file(data/${VELMORA_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/data/${VELMORA_APP_ID}.metainfo.xml @ONLY)
configure_file(data/velmora.1 ${CMAKE_BINARY_DIR}/data/velmora.1 @ONLY)

# Compressed without a time stamp (gzip -n), as Debian wants, so that two
# builds of the same sources give the same files.
find_program(GZIP gzip REQUIRED)
function(velmora_gzip input output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GZIP} -9nc ${input} > ${output}
        DEPENDS ${input} VERBATIM)
endfunction()
velmora_gzip(${CMAKE_BINARY_DIR}/data/velmora.1 ${CMAKE_BINARY_DIR}/data/velmora.1.gz)
velmora_gzip(${CMAKE_SOURCE_DIR}/data/changelog ${CMAKE_BINARY_DIR}/data/changelog.gz)

add_custom_target(velmora_data ALL DEPENDS ${VELMORA_ICON_FILES}
    ${CMAKE_BINARY_DIR}/data/velmora.1.gz ${CMAKE_BINARY_DIR}/data/changelog.gz)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${VELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${VELMORA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VELMORA_ICON_SIZES})
    install(FILES ${VELMORA_ICON_DIR}/${size}x${size}/apps/${VELMORA_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/data/velmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian's copyright file and changelog belong to the package, not to a plain
# install: a component of their own that only the package takes.
install(FILES data/copyright ${CMAKE_BINARY_DIR}/data/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora
    COMPONENT debian EXCLUDE_FROM_ALL)

include(cmake/package.cmake)
