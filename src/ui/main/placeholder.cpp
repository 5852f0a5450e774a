// wndGraph lives here.
