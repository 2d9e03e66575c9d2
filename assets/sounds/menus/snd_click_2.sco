; A choice is made in a menu.
; loudness -26
$PANEL
i "Thump"   0     0.06  -4  300 140 1.5  ; key
i "Strike"  0     0.05  -3  880 $SHELL
i "Chime"   0.01  0.1   -8  74 1.5
i "Chime"   0.06  0.22  -7  81 1.2
