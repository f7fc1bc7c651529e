find_package(Protobuf REQUIRED)

# Generates C++ for schemas under src/, keeping their folder: "records/X.proto" gives "records/X.pb.h". The classes
# carry their schemas' descriptors, so code that must know a record's field types asks the class.
function(add_protobuf_sources result)
    set(folder ${PROJECT_BINARY_DIR}/generated)
    file(MAKE_DIRECTORY ${folder})
    set(outputs)
    foreach(schema ${ARGN})
        file(RELATIVE_PATH stem ${PROJECT_SOURCE_DIR}/src ${schema})
        string(REGEX REPLACE "\\.proto$" "" stem ${stem})
        add_custom_command(
            OUTPUT ${folder}/${stem}.pb.cc ${folder}/${stem}.pb.h
            COMMAND protobuf::protoc -I ${PROJECT_SOURCE_DIR}/src --cpp_out ${folder} ${schema}
            DEPENDS ${ARGN})
        list(APPEND outputs ${folder}/${stem}.pb.cc ${folder}/${stem}.pb.h)
    endforeach()
    set(${result} ${outputs} PARENT_SCOPE)
endfunction()
