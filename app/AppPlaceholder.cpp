// Keeps the app library non-empty until the application sources land.
namespace app { int placeholder = 0; }
