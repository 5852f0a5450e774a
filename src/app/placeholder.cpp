// The application object and menu bar live here.
