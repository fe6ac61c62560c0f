# Export run, element exporter base, and container, scene, layer, group and effect exporters.
list(APPEND EXPORTER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ActorContainerExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ActorExportRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContainerExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EffectActorExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ElementExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EventTargetSet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LayerExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectExporterMap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SwfExportHost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SwfExportSession.cpp
)
