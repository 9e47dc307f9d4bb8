# Installed files beyond the program itself, and the Debian package:
#   cmake --build build && (cd build && cpack -G DEB)
# gives penwhirl_<version>_amd64.deb. Everything installed goes in, so the
# program folder's other contents (spelling engine, word banks) and further
# commands in bin/ are packaged as soon as their install rules exist.

# The icon in the hicolor theme: the drawing itself, and bitmaps rendered from
# it at build time for desktops that want them.
add_executable(penwhirl-render-icon ${CMAKE_CURRENT_LIST_DIR}/render-icon.cpp)
target_link_libraries(penwhirl-render-icon PRIVATE Qt6::Gui Qt6::Svg)
set(icon_svg ${PROJECT_SOURCE_DIR}/resources/icons/penwhirl.svg)
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/penwhirl.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
    # (A sanitizer build's leak report would fail the build for nothing.)
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:penwhirl-render-icon> ${icon_svg} ${size} ${png}
    DEPENDS penwhirl-render-icon ${icon_svg}
    COMMENT "Rendering the ${size}x${size} icon")
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(penwhirl-icons ALL DEPENDS ${icon_pngs})

# AppStream metadata, named for its component id. The homepage (where the
# screenshot is published too) is the project's to set.
set(PENWHIRL_HOMEPAGE "https://penwhirl.example.org" CACHE STRING "Penwhirl's web site, for the package's metadata")
set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/com.barvosksoft.penwhirl.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/com.barvosksoft.penwhirl.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# What Debian asks of every package: the copyright and licences, the
# changelog and a manual page for each command, compressed as Debian does
# (gzip -9n: no name or time stamp, so every build gives the same bytes).
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/penwhirl)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${doc_dir})
set(gzipped)
# The manual pages in Welsh, Spanish and French give the summary and point
# to the English page for the details.
set(man_languages cy es fr)
set(translated_man)
foreach(language IN LISTS man_languages)
  list(APPEND translated_man docs/man/${language}/penwhirl.1 docs/man/${language}/penwhirl-spell.1)
endforeach()
foreach(source packaging/changelog docs/man/penwhirl.1 docs/man/penwhirl-spell.1 ${translated_man})
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/docs/man ${PROJECT_SOURCE_DIR}/${source})
  if(name MATCHES "^\\.\\.")
    get_filename_component(name ${source} NAME)
  endif()
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/package/${name}.gz)
  get_filename_component(gz_dir ${gz} DIRECTORY)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gz_dir}
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    COMMENT "Compressing ${name}")
  list(APPEND gzipped ${gz})
endforeach()
add_custom_target(penwhirl-package-docs ALL DEPENDS ${gzipped})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/changelog.gz DESTINATION ${doc_dir})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/penwhirl.1.gz ${CMAKE_CURRENT_BINARY_DIR}/package/penwhirl-spell.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(language IN LISTS man_languages)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/${language}/penwhirl.1.gz
                ${CMAKE_CURRENT_BINARY_DIR}/package/${language}/penwhirl-spell.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
endforeach()

set(CPACK_PACKAGE_NAME penwhirl)
set(CPACK_PACKAGE_VENDOR "Barvosk Soft")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "easy-to-use word processor for young children")
set(CPACK_PACKAGE_DESCRIPTION "Penwhirl is a small word processor for children in their first years at school.
Each document is laid out as it will print, with a friendly toolbar, a
centimetre ruler, a word bank, spell checking and reading aloud in British
English, Welsh, Spanish or French, and a teacher's password guarding the
options. The windows speak the child's language too. Documents are kept as
RTF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Penwhirl developers <penwhirl@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PENWHIRL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from the linked libraries (dpkg-shlibdeps); these
# are needed at run time without being linked: the British English
# dictionary of the spelling engine, a metric-compatible Arial and the
# voices of the speech synthesiser.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-en-gb, fonts-liberation, espeak-ng-data")
# Insert Clip Art offers the collection when it is there; Andika gives the
# letterforms children learn to write (single-storey a and g). Stories in
# Spanish and French are checked with Debian's dictionaries (Welsh comes with
# the program), and Qt's own buttons and file dialogs speak those languages
# with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "openclipart-svg, fonts-sil-andika, hunspell-es, hunspell-fr, qt6-translations-l10n")
# A test build lets the environment move the machine's settings files:
# such a program must never reach a school.
if(PENWHIRL_TESTS)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/refuse-test-build.cmake)
endif()
include(CPack)
