// The content model lives here.
