# Scene, production, product description and Java fonts, the copied-actor set, the manager's
# notices and the production manager.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ClipboardActorSet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CopiedActorFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CurrentElementUpdate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CurrentSceneUpdate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JavaFont.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProductInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Production.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProductionChangedUpdate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProductionManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReadObjectTracker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StudioProductInfo.cpp
)
