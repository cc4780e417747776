# Fills build/assets, the folder that the game reads: authored files are copied, the rest is made by tools/.

set(GLINTERRA_PREBUILT_ASSETS "" CACHE PATH "Another build's assets, to use instead of making them again")
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)

add_custom_target(assets ALL)
if(GLINTERRA_PREBUILT_ASSETS)
    file(CREATE_LINK ${GLINTERRA_PREBUILT_ASSETS} ${ASSET_OUTPUT} SYMBOLIC)
else()
    file(MAKE_DIRECTORY ${ASSET_OUTPUT})
endif()

# glinterra_make_assets(NAME COMMAND ... DEPENDS ...): runs the command again whenever a dependency changes.
function(glinterra_make_assets name)
    if(GLINTERRA_PREBUILT_ASSETS)
        return()
    endif()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp} COMMAND ${CMAKE_COMMAND} -E rm -f ${stamp} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp} COMMENT "Making ${name}" VERBATIM)
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(assets ${name})
endfunction()

# The folders named here hold what the tools read; everything else ships as it is.
file(GLOB shipped RELATIVE ${ASSET_SOURCES} CONFIGURE_DEPENDS ${ASSET_SOURCES}/*)
list(REMOVE_ITEM shipped tiles scores levels)
foreach(entry ${shipped})
    set(source ${ASSET_SOURCES}/${entry})
    if(IS_DIRECTORY ${source})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
        glinterra_make_assets(asset_${entry}
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${ASSET_OUTPUT}/${entry} DEPENDS ${files})
    else()
        glinterra_make_assets(asset_${entry} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_OUTPUT} DEPENDS ${source})
    endif()
endforeach()
