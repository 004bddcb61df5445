# Refuses an include that breaks the order of the rooms. Each room uses only rooms to its right:
#   src -> gui -> toolkit/graphics -> toolkit/platform -> toolkit/renderers -> toolkit/core
# except that gui never uses the platform; the toolkit's face (toolkit/ofMain.h) is for the
# program alone. Only the platform includes GLUT, GLX, GTK, FreeType or FreeImage headers, only
# platform and renderers GL's or cairo's. Tests and the benchmark may reach every room and read
# pixels back with GL; tools may reach every room.
# Usage: cmake -DROOT=<source tree> -P include_order.cmake
# Fails, naming every file and include at fault, when one breaks the order.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "include_order: pass -DROOT=<source tree>")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(core_may core)
set(renderers_may renderers core)
set(platform_may platform renderers core)
set(graphics_may graphics platform renderers core)
set(face_may face graphics platform renderers core)
set(gui_may gui graphics renderers core)
set(src_may src face gui graphics platform renderers core)
set(tools_may face gui graphics platform renderers core)
set(tests_may tests src face gui graphics platform renderers core)
set(bench_may bench tests src face gui graphics platform renderers core)

set(core_libs "")
set(renderers_libs gl cairo)
set(platform_libs gl cairo window gtk freetype freeimage)
set(graphics_libs "")
set(face_libs "")
set(gui_libs "")
set(src_libs "")
set(tools_libs "")
set(tests_libs gl)
set(bench_libs gl)

# The room a file of the tree belongs to, or "" for files outside every room.
function(room_of path out)
  file(RELATIVE_PATH rel "${ROOT}" "${path}")
  if(rel MATCHES "^toolkit/(core|renderers|platform|graphics)/")
    set(room "${CMAKE_MATCH_1}")
  elseif(rel STREQUAL "toolkit/ofMain.h")
    set(room face)
  elseif(rel MATCHES "^(gui|src|tools|tests|bench)/")
    set(room "${CMAKE_MATCH_1}")
  else()
    set(room "")
  endif()
  set(${out} "${room}" PARENT_SCOPE)
endfunction()

# The library family of a system header, or "" for the standard and other libraries.
function(library_of header out)
  if(header MATCHES "^GL/(glut|freeglut|freeglut_std|freeglut_ext|glx|glxext)\\.h$" OR header MATCHES "^X11/")
    set(lib window)
  elseif(header MATCHES "^(GL|GLES[0-9]*|EGL)/")
    set(lib gl)
  elseif(header MATCHES "^cairo[/.-]")
    set(lib cairo)
  elseif(header MATCHES "^(gtk|gdk|gdk-pixbuf|glib|gio|gobject)[/.-]")
    set(lib gtk)
  elseif(header MATCHES "^(ft2build\\.h|freetype/|FT_)")
    set(lib freetype)
  elseif(header MATCHES "^FreeImage\\.h$")
    set(lib freeimage)
  else()
    set(lib "")
  endif()
  set(${out} "${lib}" PARENT_SCOPE)
endfunction()

set(include_roots "${ROOT}/toolkit" "${ROOT}/gui" "${ROOT}/src" "${ROOT}/tests/support")
file(GLOB_RECURSE files LIST_DIRECTORIES false
  "${ROOT}/toolkit/*.h" "${ROOT}/toolkit/*.cpp" "${ROOT}/gui/*.h" "${ROOT}/gui/*.cpp"
  "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tools/*.h" "${ROOT}/tools/*.cpp"
  "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp")

set(offences "")
foreach(file IN LISTS files)
  room_of("${file}" room)
  if(room STREQUAL "")
    continue()
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  file(RELATIVE_PATH rel "${ROOT}" "${file}")
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(name "${CMAKE_MATCH_1}")
      set(found "")
      foreach(base IN ITEMS "${dir}" ${include_roots})
        if(EXISTS "${base}/${name}")
          get_filename_component(found "${base}/${name}" ABSOLUTE)
          break()
        endif()
      endforeach()
      if(found STREQUAL "")
        continue()  # generated or from outside the tree
      endif()
      room_of("${found}" used)
      if(NOT used STREQUAL "" AND NOT used IN_LIST ${room}_may)
        list(APPEND offences "${rel}: ${room} may not include \"${name}\" of ${used}")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*(<[^>]+>|FT_[A-Z_]+)")
      string(REGEX REPLACE "^<(.*)>$" "\\1" name "${CMAKE_MATCH_1}")
      library_of("${name}" lib)
      if(NOT lib STREQUAL "" AND NOT lib IN_LIST ${room}_libs)
        list(APPEND offences "${rel}: ${room} may not include <${name}> (${lib})")
      endif()
    endif()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "Includes that break the order of the rooms:\n  ${text}")
endif()
