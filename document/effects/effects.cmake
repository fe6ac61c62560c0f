# Effect actors, their phases, time anchors, primitive and compound effects, and the expander
# that makes the actors an effect works on.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AbsoluteTimeAnchor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ActorSplitter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CompoundEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CompressEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Effect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EffectActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EffectScript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EffectTargetExpander.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExImplodeEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FadeEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlyEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrimitiveEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RelativeTimeAnchor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RotateEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RotateScaleEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SlideEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextSplitter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeAnchor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeAnchorHandle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypewriterEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaveEffect.cpp
)
