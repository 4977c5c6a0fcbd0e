# qb_svg_atlas(<name> SOURCE <folder> OUTPUT <folder> WORK <folder> TOOL <target or program>
#              [TOOL_DEPENDS <files...>])
# The atlas <name> from the SVGs of SOURCE (one sprite per file, named after it), the sprites its
# optional painted.json has the ball painter draw, and its optional atlas.json: each SVG is
# rasterised into WORK/<name>/<sprite>.png when it, atlas.json (the scale) or TOOL_DEPENDS
# changed, and the sprites are packed (the painted ones drawn then) into OUTPUT/<name>.json and
# its pages OUTPUT/<name>_<n>.png when any of them changed. A build with nothing changed runs
# nothing. The target atlas_<name> is part of ALL.
function(qb_svg_atlas name)
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT;WORK;TOOL" "TOOL_DEPENDS" ${ARGN})
  file(GLOB svgs CONFIGURE_DEPENDS "${ARG_SOURCE}/*.svg")
  # Globbed, so that adding or removing atlas.json or painted.json reconfigures.
  file(GLOB config CONFIGURE_DEPENDS "${ARG_SOURCE}/atlas.json")
  file(GLOB painted CONFIGURE_DEPENDS "${ARG_SOURCE}/painted.json")
  if(NOT svgs AND NOT painted)
    message(WARNING "The atlas folder ${ARG_SOURCE} has no SVG and no painted.json: no atlas ${name}")
    add_custom_target(atlas_${name})
    return()
  endif()
  set(config_option "")
  if(config)
    set(config_option --config "${config}")
  endif()
  set(paint_option "")
  if(painted)
    set(paint_option --paint "${painted}")
  endif()
  set(pngs "")
  foreach(svg ${svgs})
    get_filename_component(sprite "${svg}" NAME_WLE)
    set(png "${ARG_WORK}/${name}/${sprite}.png")
    add_custom_command(
      OUTPUT "${png}"
      COMMAND ${ARG_TOOL} raster "${svg}" "${png}" ${config_option}
      DEPENDS "${svg}" ${config} ${ARG_TOOL_DEPENDS}
      COMMENT "Rasterising ${name}/${sprite}.svg"
      VERBATIM)
    list(APPEND pngs "${png}")
  endforeach()
  set(table "${ARG_OUTPUT}/${name}.json")
  add_custom_command(
    OUTPUT "${table}"
    COMMAND ${ARG_TOOL} pack --name ${name} --out "${ARG_OUTPUT}" ${config_option} ${paint_option} ${pngs}
    DEPENDS ${pngs} ${config} ${painted} ${ARG_TOOL_DEPENDS}
    COMMENT "Packing the ${name} atlas"
    VERBATIM)
  add_custom_target(atlas_${name} ALL DEPENDS "${table}")
endfunction()
