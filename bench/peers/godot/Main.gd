# The washroom rebuilt from what the benchmark wrote (washroom.json): every object in its
# place, a Sprite for each picture, a TextureButton for each button, a player for each
# sound, a RigidBody2D, StaticBody2D or Area2D for each body and box, and a script of the
# same doing for each of our per-frame scripts. Arguments after "--": the scene file, the
# warm-up frames, the timed frames and "idle" or "drag". Prints a line when the timed
# frames begin and one when they end; the benchmark reads the process's CPU time at each.
extends Node2D

const PIXELS_PER_UNIT = 108.0
const CANVAS = Vector2(1920, 1080)

var warm = 600
var timed = 6000
var frame = 0
var texture = null
var draggables = []
var drag = null

func _ready():
	var args = OS.get_cmdline_args()
	var n = args.size()
	var file = File.new()
	file.open(args[n - 4], File.READ)
	var scene = parse_json(file.get_as_text())
	file.close()
	warm = int(args[n - 3])
	timed = int(args[n - 2])
	texture = ImageTexture.new()
	var image = Image.new()
	image.create(64, 64, false, Image.FORMAT_RGBA8)
	image.fill(Color(1, 0.8, 0.3))
	texture.create_from_image(image)
	var built = build(scene["nodes"])
	drag = preload("res://DragAndDrop.gd").new()
	drag.setup(self, scene["drag"], built, draggables, args[n - 1] == "drag")
	add_child(drag)
	for i in range(built.size()):
		var node = built[i]
		for script in scene["nodes"][i]["scripts"]:
			if script == "LatherArea":
				node.get_node("Script").setup(drag)

func to_canvas(p):
	return Vector2(CANVAS.x / 2 + p[0] * PIXELS_PER_UNIT, CANVAS.y / 2 - p[1] * PIXELS_PER_UNIT)

func build(nodes):
	var built = []
	var inactive = []
	for i in range(nodes.size()):
		var d = nodes[i]
		var parent_index = int(d["parent"])
		var parent = self if parent_index < 0 else built[parent_index]
		var off = (not d["active"]) or (parent_index >= 0 and inactive[parent_index])
		inactive.append(off)
		var node = make_node(d, off)
		node.name = d["name"]
		var at = to_canvas(d["pos"])
		parent.add_child(node)
		node.global_position = at
		built.append(node)
		add_parts(node, d, off)
	return built

func make_node(d, off):
	if d.has("body"):
		var body = RigidBody2D.new()
		body.gravity_scale = d["body"]["gravity"]
		if d["body"]["freezeRotation"]:
			body.mode = RigidBody2D.MODE_CHARACTER
		if d["body"]["kinematic"] or off:
			body.mode = RigidBody2D.MODE_KINEMATIC
		body.can_sleep = true
		body.contact_monitor = true
		body.contacts_reported = 4
		if d["body"]["gravity"] > 0 and not off:
			draggables.append(body)
		return body
	if d.has("boxes"):
		for box in d["boxes"]:
			if box["trigger"]:
				return Area2D.new()
		return StaticBody2D.new()
	return Node2D.new()

func add_parts(node, d, off):
	node.visible = not off
	node.set_process(not off)
	var size = Vector2(d["size"][0], d["size"][1])
	if d.has("picture"):
		var s = Sprite.new()
		s.texture = texture
		s.scale = Vector2(max(size.x, 1) / 64.0, max(size.y, 1) / 64.0)
		node.add_child(s)
	if d.has("button"):
		var b = TextureButton.new()
		b.texture_normal = texture
		b.expand = true
		b.rect_size = size
		b.rect_position = -size / 2
		b.connect("pressed", self, "_on_button", [b])
		node.add_child(b)
	if d.has("sound"):
		node.add_child(AudioStreamPlayer.new())
	for box in d.get("boxes", []):
		add_box(node, box, off)
	for script in d["scripts"]:
		var holder = Node.new()
		holder.name = "Script"
		holder.set_script(load("res://%s.gd" % script_file(script)))
		holder.set_process(not off)
		holder.set_physics_process(not off)
		node.add_child(holder)

func script_file(script):
	return {"WendlowCharacters": "Character", "itemchk": "ItemLock", "LatherArea": "LatherArea",
		"DragAndDropPelmo": "Idle"}.get(script, "Idle")

func add_box(node, box, off):
	var shape = CollisionShape2D.new()
	var rect = RectangleShape2D.new()
	rect.extents = Vector2(box["size"][0], box["size"][1]) * PIXELS_PER_UNIT / 2
	shape.shape = rect
	shape.position = Vector2(box["offset"][0], -box["offset"][1]) * PIXELS_PER_UNIT
	shape.disabled = off
	if box["trigger"] and node is RigidBody2D:
		# A trigger on a body moves with it: an area of its own under the body.
		var area = Area2D.new()
		area.add_child(shape)
		node.add_child(area)
		return
	node.add_child(shape)
	if node is Area2D:
		node.connect("body_entered", self, "_on_enter", [node])
		node.connect("area_entered", self, "_on_enter", [node])
		node.connect("body_exited", self, "_on_exit", [node])
		node.connect("area_exited", self, "_on_exit", [node])

var pressed = 0
func _on_button(_button):
	pressed += 1

var inside = {}
func _on_enter(other, area):
	inside[area] = other

func _on_exit(_other, area):
	inside.erase(area)

func _process(_delta):
	frame += 1
	if frame == warm:
		print("peer-timed-begin")
	if frame == warm + timed:
		print("peer-timed-end")
		print("peer-picked-up: %d, buttons pressed: %d" % [drag.picked, pressed])
		OS.delay_msec(100)
		get_tree().quit()
