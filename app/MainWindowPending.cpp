// The browsing window's handlers of the panel selection and the sub-window
// refresh. They are bound by the form description; their work is not built
// yet, so each returns without doing anything.
#include "app/MainWindow1.h"

