# Scripts, tracks and triggers, the time model, attribute scripts and profile curves, and the
# walks over the model.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AbstractScript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttributeKind.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttributeScript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DependencyLister.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocatingVisitor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModelVisitor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileCurve.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptProfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptRepairNotice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptTrigger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptTypeFinder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TargetedScript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TriggerEvent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UnassignedTargetCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaypointUnionAccumulator.cpp
)
