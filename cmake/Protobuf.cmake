find_package(Protobuf REQUIRED)

# Generates C++ for schemas under src/, keeping their folder: "records/X.proto" gives "records/X.pb.h".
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

# Compiles the schemas into one descriptor set and embeds it as the function NAME, declared by the caller: the records'
# declared field types, for code that must know them without reading a record.
function(add_protobuf_schema_set result name)
    set(folder ${PROJECT_BINARY_DIR}/generated)
    set(descriptors ${folder}/${name}.desc)
    set(source ${folder}/${name}.cpp)
    add_custom_command(
        OUTPUT ${descriptors}
        COMMAND protobuf::protoc -I ${PROJECT_SOURCE_DIR}/src --include_imports --descriptor_set_out ${descriptors} ${ARGN}
        DEPENDS ${ARGN})
    add_custom_command(
        OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${descriptors} -DOUTPUT=${source} -DNAME=${name}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
        DEPENDS ${descriptors} ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake)
    set(${result} ${source} PARENT_SCOPE)
endfunction()
