/*
 * Defines the interface's virtual destructor out of line.
 */
#include "stage/SequencerView.h"

SequencerView::~SequencerView() = default;
