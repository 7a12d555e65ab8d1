#pragma once

// Fails the running test unless the main window's data table is placed for the 3D view's
// present width: the table's two columns, the field names (Text1) and the body's values
// (Text2), mirror each other about the view's vertical centre line, leave a gap between
// them, and start at one height below the name caption.
void VerifyTablePlaced();
