# add_room(NAME [link arguments]): the library zestivo-NAME, from every source in src/NAME.
function(add_room name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(zestivo-${name} STATIC ${sources})
    target_include_directories(zestivo-${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zestivo-${name} ${ARGN})
endfunction()
