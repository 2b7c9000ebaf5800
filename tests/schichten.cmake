# The layers depend downward only, as every include shows: the core includes
# nothing of the windows or the programs, the window rooms nothing of the top
# (ui/app), and nothing includes a header by a path without its layer.
# Run as: cmake -DQUELLE=<src folder> -P schichten.cmake (a test of the suite)
set(verstoesse "")

function(pruefe_raum raum verboten)
  file(GLOB_RECURSE dateien "${QUELLE}/${raum}/*.h" "${QUELLE}/${raum}/*.cpp")
  foreach(datei ${dateien})
    file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(zeile ${zeilen})
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" ziel "${zeile}")
      file(RELATIVE_PATH ort "${QUELLE}" "${datei}")
      if(ziel MATCHES "${verboten}")
        list(APPEND verstoesse "${ort}: ${ziel}")
      elseif(NOT ziel MATCHES "^(core|ui|app)/" AND NOT ziel MATCHES "^(kobversion\\.h|.*\\.moc)$")
        list(APPEND verstoesse "${ort}: ${ziel} (no layer)")
      endif()
    endforeach()
  endforeach()
  set(verstoesse "${verstoesse}" PARENT_SCOPE)
endfunction()

pruefe_raum(core "^(ui|app)/")
foreach(raum plan calendar settings print gemeinsam lehrplan)
  pruefe_raum(ui/${raum} "^(ui/app|app)/")
endforeach()
pruefe_raum(ui/app "^app/")
pruefe_raum(app "^$")

if(verstoesse)
  list(JOIN verstoesse "\n  " liste)
  message(FATAL_ERROR "Includes against the layers:\n  ${liste}")
endif()
