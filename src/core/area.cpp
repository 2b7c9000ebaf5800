// Keeps every core area a valid library while it holds only headers.
