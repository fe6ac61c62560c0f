# The observer scheme: subjects, observers, notifications, visitors and the changed flag.
list(APPEND MODEL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/IObserver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObserverRef.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObserverVisitor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Subject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SubjectChangedFlag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpdateData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Visitor.cpp
)
