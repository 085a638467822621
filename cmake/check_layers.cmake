# Fails when a file under src/ includes a header that its layer may not see. Run with -DSOURCES=<src folder>.
set(game "core|match|presentation|screens|menus|modes|ads|scenes")

# Pairs of: what is included, and the folders that may include it.
set(rules
  "\"plugins/"            "plugins|device|app|${game}"
  "\"(${game})/"          "device|app|${game}"
  "\"device/"             "device|app"
  "\"app/"                "app"
  "<SDL"                  "device/window"
  "<(GLES3|EGL)/"         "engine/render/gl"
  "<curl/"                "engine/net"
  "<openssl/"             "plugins/[a-z_]+"
  "<(ft2build|hb)[.-]"    "engine/ui/[a-z_]+"
  "<nlohmann/"            "engine/base")

file(GLOB_RECURSE files RELATIVE "${SOURCES}" "${SOURCES}/*.h" "${SOURCES}/*.cpp")
foreach(file IN LISTS files)
  file(STRINGS "${SOURCES}/${file}" includes REGEX "^#include")
  set(left ${rules})
  while(left)
    list(POP_FRONT left header folders)
    if(includes MATCHES "#include (${header}[^;]*)")
      set(included "${CMAKE_MATCH_1}")
      if(NOT file MATCHES "^(${folders})/")
        message(SEND_ERROR "src/${file} may not include ${included}")
      endif()
    endif()
  endwhile()
endforeach()
