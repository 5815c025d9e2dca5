# Installing the two programs where freedesktop expects them, with the desktop entry, the
# document's MIME type and the icon in SVG and PNG sizes; cpack -G DEB packs the same.
include(GNUInstallDirs)

set(VARN3D_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/res/desktop)
set(VARN3D_ICON_SIZES 16 24 32 48 64 128 256)

install(TARGETS varn3d-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET varn3d)
  install(TARGETS varn3d RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${VARN3D_DESKTOP_DIR}/varn3d.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VARN3D_DESKTOP_DIR}/varn3d-sgf.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME varn3d.xml)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icons/app.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME varn3d.svg)

  find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
  add_executable(varn3d_icon_png ${PROJECT_SOURCE_DIR}/cmake/icon_png.cpp)
  target_link_libraries(varn3d_icon_png PRIVATE Qt6::Gui Qt6::Svg)
  set(icons)
  foreach(size ${VARN3D_ICON_SIZES})
    set(png ${CMAKE_BINARY_DIR}/icons/${size}/varn3d.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
      COMMAND varn3d_icon_png ${PROJECT_SOURCE_DIR}/res/icons/app.svg ${size} ${png}
      DEPENDS varn3d_icon_png ${PROJECT_SOURCE_DIR}/res/icons/app.svg VERBATIM)
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(varn3d_icons ALL DEPENDS ${icons})
endif()

set(CPACK_PACKAGE_NAME varn3d)
set(CPACK_PACKAGE_VENDOR "Varn3D")
set(CPACK_PACKAGE_CONTACT "Varn3D developers <varn3d@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dynamic solid-geometry sketchpad")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs link come from dpkg-shlibdeps; the desktop tools are wanted
# for the MIME type and the menu entry to take effect.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libgl1-mesa-dri, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, fonts-wqy-microhei")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
