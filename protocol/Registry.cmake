# Writes the two lists that the registry is made from, so that a packet type is written down only in PacketType.h:
#   PacketMessages.inc  one PB_PACKET(Name) for each packet type
#   AllSchemas.inc      one #include for each schema
# The parent of `directory` must be on the include path.
function(zorvy_write_registry_lists directory)
    set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR})

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}/PacketType.h)
    file(STRINGS ${source}/PacketType.h packets REGEX "^ +ID_[A-Za-z0-9]+ = [0-9]+,")
    list(TRANSFORM packets REPLACE "^ +ID_([A-Za-z0-9]+) .*" "PB_PACKET(\\1)\n")
    list(JOIN packets "" packets)
    file(CONFIGURE OUTPUT ${directory}/PacketMessages.inc CONTENT "${packets}")

    file(GLOB schemas CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.proto)
    list(TRANSFORM schemas REPLACE "(.+)\\.proto" "#include \"protocol/\\1.pb.h\"\n")
    list(JOIN schemas "" schemas)
    file(CONFIGURE OUTPUT ${directory}/AllSchemas.inc CONTENT "${schemas}")
endfunction()
