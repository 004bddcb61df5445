#include "gtk_save_dialog.h"

#include <gtk/gtk.h>

#include "../core/of_log.h"
#include "window_system_watch.h"

namespace tk {

namespace {
bool startGtk() {
  const bool started = gtk_init_check(nullptr, nullptr);
  // GTK takes Xlib's error handlers for its own; a lost connection would then end the process
  // through GTK's, with status 1 and no exit sequence.
  reclaimWindowSystemHandlers();
  return started;
}
// Tried once; every dialog that cannot open then says so.
bool gtkStarted() {
  static const bool started = startGtk();
  if (!started) ofLogError() << "ofSystemSaveDialog: GTK could not be initialised (no display?); taken as a cancel";
  return started;
}

// Without a window manager presenting a window that is not yet mapped gives it no focus;
// presenting it again once mapped does (GTK then sets the input focus itself).
gboolean focusWhenMapped(GtkWidget* dialog, GdkEvent*, gpointer) {
  gtk_window_present(GTK_WINDOW(dialog));
  return FALSE;
}

// Lets GTK unmap and destroy what it was asked to, so no trace of the dialog stays on screen.
void settle() {
  while (gtk_events_pending()) gtk_main_iteration();
}
}  // namespace

ofSaveDialogResult gtkSaveDialog(const std::string& defaultName, const std::string& message) {
  ofSaveDialogResult result;
  if (!gtkStarted()) return result;
  GtkWidget* dialog = gtk_file_chooser_dialog_new(message.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_current_name(chooser, defaultName.c_str());
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  g_signal_connect(dialog, "map-event", G_CALLBACK(focusWhenMapped), nullptr);
  gtk_window_present(GTK_WINDOW(dialog));
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    if (gchar* chosen = gtk_file_chooser_get_filename(chooser)) {
      result.filePath = chosen;
      g_free(chosen);
      result.fileName = result.filePath.substr(result.filePath.rfind('/') + 1);
      result.bSuccess = true;
    }
  }
  // Hidden and settled before it is destroyed: the chooser's pending location-entry callbacks
  // otherwise run on its torn-down file list and GTK complains on the console.
  gtk_widget_hide(dialog);
  settle();
  gtk_widget_destroy(dialog);
  settle();
  return result;
}

}  // namespace tk
