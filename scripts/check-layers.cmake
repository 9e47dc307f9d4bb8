cmake_minimum_required(VERSION 3.21)
# Fails when a source file includes a folder its layer may not use.
#   cmake -DROOT=<source dir> -P scripts/check-layers.cmake
# Layers, bottom up: platform, services, then the windows (document, aids,
# options, about), which may not use each other, and frame on top. A window
# reports upward by signals; what it needs is handed to it.
set(allowed_platform "platform")
set(allowed_resources "")
set(allowed_services "platform;services")
set(allowed_document "platform;services;document")
set(allowed_aids "platform;services;aids")
set(allowed_options "platform;services;options")
set(allowed_about "platform;services;about")

set(failures "")
foreach(layer platform services document aids options about)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" used "${line}")
      if(NOT used IN_LIST allowed_${layer} AND used MATCHES "^(platform|services|document|aids|options|about|frame)$")
        file(RELATIVE_PATH rel "${ROOT}" "${source}")
        list(APPEND failures "${rel}: ${layer}/ may not include ${used}/")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
